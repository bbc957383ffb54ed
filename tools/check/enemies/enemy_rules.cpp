/*
 * Logs an error for each enemy whose components, event wiring and character sheet do not fit
 * together. CheckEnemy goes from the AIEntity to its hub, its sheet and its first weapon, and
 * stops at the first of these that is missing, because the next step reads it. Two Inspections run
 * side by side, one named after the template and one after the sheet, so that an error points to
 * the place to edit. The entity's own melee flag decides whether CheckMelee or CheckRanged comes
 * last.
 */
#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "combat/characters/target_manager.h"
#include "combat/damage/stats_controller.h"
#include "combat/hazards/spikes_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_entity.h"
#include "enemies/ai/beam_effect.h"
#include "engine/navigation/nav_agent.h"
#include "progress/characters/character_sheet.h"
#include "progress/weapons/weapon_sheet.h"
#include "utils/engine/components/delayed.h"

namespace {

// Relies on CheckEnemy having proven that the hub has stats. The target manager's event is read
// last, after the demand that proves the manager exists.
void CheckWiring(const Inspection& enemy, AIEntity& entity, CharacterDataController& hub) {
    enemy.Demand(entity.GetComponent<NavAgent>(), "an enemy needs a NavAgent");
    enemy.Demand(IsWired(hub.OnCharacterLoad(), entity, "OnLoadCharacter"),
                 "_onCharacterLoad must call AIEntity.OnLoadCharacter");
    enemy.Demand(IsWired(hub.Stats()->OnTakeDamage, entity, "TakeDamage"), "OnTakeDamage must call AIEntity.TakeDamage");
    const auto weapons = entity.GetComponent<WeaponsController>();
    if (!enemy.Demand(weapons && weapons->GetTargetManager(), "an enemy needs a WeaponsController that can aim")) return;
    enemy.Demand(IsWired(weapons->GetTargetManager()->OnTargetChanged(), *weapons, "SetTarget"),
                 "_onTargetChange must call WeaponsController.SetTarget, or it never fires");
}

void CheckMind(const Inspection& data, const CharacterSheet& sheet) {
    DemandText(data.At("nameTag").Where(), sheet.NameTag());
    data.Demand(sheet.IsEnemy(), "_type must be enemy");
    // Compares by the order of the enum, so it depends on Grebble being declared ahead of the
    // other Husks and behind the Velmar.
    data.Demand(sheet.Character() >= ECharacter::Grebble, "_character must be a Husk, or it gains a Velmar's levels");
    data.Demand(sheet.AggressionConfiguration().regenPatrol > 0, "_aggression.regenPatrol must be above 0");
    data.Demand(sheet.IdleState().AreaRadius <= sheet.PatrolState().AreaRadius,
                "_idleState.AreaRadius must not exceed that of _patrolState");
}

void CheckMelee(const Inspection& enemy, const Inspection& data, AIEntity& entity, const CharacterSheet& sheet) {
    data.Demand(sheet.MeleeWeapon(), "a melee enemy needs a _meleeWeapon");
    const auto area = entity.DamageArea();
    enemy.Demand(area && !area->Owner().IsActiveSelf() && FieldOf<bool>(*area, "_enemyArea"),
                 "AIEntity._damageArea must be an inactive _enemyArea");
    enemy.Demand(!FieldOf<bool>(*entity.GetComponent<StatsController>(), "_waitForDeathAnimation"),
                 "_waitForDeathAnimation would let the dash outlive the enemy");
}

// Reads the first weapon without a test, because CheckEnemy has already demanded it. Further
// weapons in the list are not looked at.
void CheckRanged(const Inspection& data, const CharacterSheet& sheet) {
    const WeaponSheet& weapon = *sheet.StartEquipedWeapons().front();
    const bool isBeam = weapon.FireMode() == EWeaponFireMode::Beam;
    data.Demand(weapon.FireMode() != EWeaponFireMode::Charge, "an enemy never lets go of a Charge weapon");
    data.Demand(sheet.TimeHoldingBeam() <= sheet.TimeAfterShot(),
                "_timeHoldingBeam must not exceed _timeAfterShot, or it lets go of the next shot's trigger");
    // 60 / _fireRate is the pause between two shots in seconds. A rate of 30 gives 2 seconds and
    // passes with 1.5 before the shot and 1 after it; a rate of 20 gives 3 and fails. A beam is
    // let through before the division.
    data.Demand(isBeam || 60 / weapon.FireRate() <= sheet.TimeBeforeShot() + sheet.TimeAfterShot(),
                "the weapon's _fireRate is too low for a shot to follow every tell at once");

    const auto tell = sheet.AnticipationEffect();
    // Both the flag and the effect are demanded. The return keeps the lines below from asking an
    // empty effect for its components.
    if (!data.Demand(sheet.ShowAnticipationEffect() && tell, "every attack needs a tell: _anticipationEffect")) return;
    if (isBeam) {
        data.Demand(tell->GetComponent<BeamEffect>(), "a beam's _anticipationEffect needs a BeamEffect");
    } else {
        data.Demand(tell->GetComponent<DelayedDestroy>(), "_anticipationEffect needs a DelayedDestroy");
    }
}

void CheckEnemy(const std::string& file, AIEntity& entity) {
    const Inspection enemy(file);
    const auto hub = entity.GetComponent<CharacterDataController>();
    if (!enemy.Demand(hub && hub->Stats(), "an enemy needs a CharacterDataController with its stats")) return;
    CheckWiring(enemy, entity, *hub);

    const Ref<CharacterSheet> sheet = hub->DefaultCharacter();
    if (!sheet) return;  // A base for other templates.
    const Inspection data("data/" + sheet->DebugName());
    CheckMind(data, *sheet);
    // Sheet and template have to agree: the template's hub must load this very sheet. The
    // comparison is with the sheet's own template and not with the entity at hand, so a variant
    // that shares the sheet can pass.
    const auto spawned = sheet->Template() ? sheet->Template()->GetComponent<CharacterDataController>() : nullptr;
    data.Demand(spawned && spawned->DefaultCharacter() == sheet, "_template must be an enemy that loads this sheet");
    // The flag is stored in both places. After a mismatch the checks go on with the entity's.
    enemy.Demand(entity.Melee() == sheet->IsMelee(), "AIEntity._melee must agree with the sheet's _isMelee");
    const auto& weapons = sheet->StartEquipedWeapons();
    if (!data.Demand(!weapons.empty() && weapons.front(), "_equipedWeapons needs a weapon")) return;
    if (entity.Melee()) {
        CheckMelee(enemy, data, entity, *sheet);
    } else {
        CheckRanged(data, *sheet);
    }
}

const CheckRule enemies("enemies", [](const Content& content) { content.ForEach<AIEntity>(CheckEnemy); });

}  // namespace
