/*
 * Logs an error for each power-up whose card or type-specific data is incomplete, and for each
 * tier too small to fill its cards. The rule goes through the collection tier by tier: first the
 * tier as a whole, then the id and tier of each entry, then CheckCard for what is shown and
 * CheckKind for what its type needs. The set of ids lives outside the loop over the tiers, so a
 * duplicate is found across tiers too.
 */
#include <algorithm>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/health_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/particle_effect_controller.h"
#include "combat/hazards/area_explosion.h"
#include "combat/projectiles/projectile_homing.h"
#include "enemies/power_ups/decoy.h"
#include "enemies/power_ups/orbs_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "progress/characters/character_sheet.h"

namespace {

// Slot n of _affectedWeapons belongs to the fire mode whose enum value is n, so a new fire mode
// needs a change here as well.
constexpr int FireModeCount = 5;

// An empty reference counts as lacking the component, which lets callers pass optional objects
// straight in.
template <class T>
bool Has(Ref<SceneObject> object) {
    return object && object->GetComponent<T>();
}

// As RuntimePowerUp fills them in.
int DescriptionArguments(const PowerUpData& powerUp) {
    // CheckCard hands this count to DemandText with the description. Shields vary: a duration of 5
    // gives 2, a duration of 0 gives 1. A type that is not listed counts as 0.
    switch (powerUp.GetType()) {
        case PowerUpType::Shields:
            return powerUp.Duration() > 0 ? 2 : 1;
        case PowerUpType::ImproveWeaponTrait:
        case PowerUpType::Health:
        case PowerUpType::AmmoRegen:
        case PowerUpType::CoolDown:
        case PowerUpType::SlowEnemyBullets:
        case PowerUpType::BigShot:
        case PowerUpType::HealthRecover:
        case PowerUpType::SkillTriggeredWeaponTrait:
            return 1;
        default:
            return 0;
    }
}

void CheckCard(const PowerUpData& powerUp) {
    const std::string where = Where(powerUp, "_nameTextCode");
    DemandText(where, powerUp.PowerUpTextCode());
    // The description's code is derived from the name's: a code of "orb" leads to
    // "orb_description".
    DemandText(where, powerUp.PowerUpTextCode() + "_description", DescriptionArguments(powerUp));
    Demand(!!powerUp.Icon(), powerUp, "_icon", "is missing");

    const auto& marks = powerUp.AffectedWeapons().WeaponsAffected();
    // A power-up that does not affect weapons leaves before its marks are counted. For the others,
    // the indexing below relies on the count being right.
    if (!powerUp.AffectsWeapons() || !DemandCount(marks, FireModeCount, powerUp, "_affectedWeapons")) return;
    for (int mode = 0; mode < FireModeCount; ++mode) {
        Demand(static_cast<int>(marks[mode].FireMode()) == mode, powerUp, "_affectedWeapons", "is not in the order of the fire modes");
    }
}

// A decoy ends through damage to itself, so its sheet must let that damage kill: little health, no
// bonus to it and no chance to dodge. If SelfDestructDamage were 1000, a health of 100 would pass
// and 101 would fail.
void CheckDecoy(const PowerUpData& powerUp, Ref<SceneObject> decoy) {
    const bool whole = Has<Decoy>(decoy) && Has<CharacterDataController>(decoy) && Has<AIHealthController>(decoy);
    if (!Demand(whole, powerUp, "_specialProjectile", "needs a Decoy, a character hub and health of its own")) return;
    const CharacterSheet& sheet = *decoy->GetComponent<CharacterDataController>()->DefaultCharacter();
    // A tenth leaves room for what any difficulty adds.
    Demand(sheet.Health() <= Decoy::SelfDestructDamage / 10 && sheet.LifeBonus() == 0, sheet, "_health",
           "a decoy with this much might outlive its time");
    Demand(sheet.DodgeChanceBonus() == 0 && sheet.DodgeChanceBonusExtra() == 0, sheet, "_dodgeChanceBonus",
           "a decoy must not dodge its own end");
}

void CheckKind(const PowerUpData& powerUp) {
    const Ref<SceneObject> special = powerUp.SpecialProjectile();
    // Both objects may be null at this point, since many types need neither. The cases that want
    // one test it before they look inside.
    const Ref<SceneObject> visual = powerUp.GetEffectData() ? powerUp.GetEffectData()->VisualEffect() : nullptr;
    const auto& traits = powerUp.WeaponTraits();
    switch (powerUp.GetType()) {
        case PowerUpType::ImproveWeaponTrait:
        case PowerUpType::AmmoRegen:
        case PowerUpType::SlowEnemyBullets:
        case PowerUpType::SkillTriggeredWeaponTrait:
            // none_of is true for an empty list, so the list has to be tested for being empty on
            // its own.
            Demand(!traits.empty() && std::ranges::none_of(traits, [](const auto& trait) { return trait.Amount.empty(); }),
                   powerUp, "_weaponTraits", "needs a trait, and an amount for each");
            break;
        case PowerUpType::TeamUp:
            Demand(!powerUp.Stackable(), powerUp, "_stackable", "the player has one clone at most");
            Demand(!!powerUp.GetWeaponSheet(), powerUp, "_weaponSheet", "is missing");
            break;
        case PowerUpType::Shields:
            Demand(!!visual, powerUp, "_effectData", "needs a visual");
            break;
        case PowerUpType::BigShot:
            Demand(!powerUp.ProjectileVisualsByFireMode().empty(), powerUp, "_projectileVisualsByFireMode", "is empty");
            break;
        case PowerUpType::HealthRecover:
            // A HealthRecover without vampirism has no drops, so there is nothing more to demand.
            if (!powerUp.IsVampirism()) break;
            Demand(!!powerUp.VampirismDrop(), powerUp, "_vampirismDrop", "is missing");
            // Multiplies where the message divides, so a drop amount of 0 can do no harm. With an
            // _amount of 10 and 4 drops, each drop must heal 2.5. The comparison is approximate
            // because such shares are rarely exact in floating point.
            Demand(powerUp.VampirismDropAmount() > 0 &&
                       Approximately(powerUp.VampirismIndividualHeal() * powerUp.VampirismDropAmount(), powerUp.Amount()),
                   powerUp, "_vampirismIndividualHeal", "must be _amount divided by _vampirismDropAmount");
            break;
        case PowerUpType::Explosion:
            Demand(Has<AreaExplosion>(visual) && visual->GetComponentInChildren<ParticleEffectController>(Search::IncludeInactive),
                   powerUp, "_effectData", "needs a visual with an AreaExplosion and a ParticleEffectController");
            break;
        case PowerUpType::Decoy:
            CheckDecoy(powerUp, special);
            break;
        case PowerUpType::Orb:
            Demand(Has<OrbsController>(special) && special->ChildCount() == 0, powerUp, "_specialProjectile",
                   "needs an OrbsController without children");
            break;
        case PowerUpType::Rockets:
            Demand(Has<ProjectileHoming>(special), powerUp, "_specialProjectile", "needs a ProjectileHoming");
            Demand(powerUp.FireRate() > 0, powerUp, "_fireRate", "must be above 0");
            break;
        // Types without a case need nothing beyond what CheckCard demands.
        default:
            break;
    }
}

// Has to cope with null, because the count over a tier runs before its empty entries are reported.
bool NeverLeavesThePool(const Ref<PowerUpData>& powerUp) {
    return powerUp && powerUp->Stackable() && powerUp->GetType() != PowerUpType::Orb;
}

const CheckRule powerUps("power-ups", [](const Content&) {
    const Ref<PowerUpDataCollection> collection = PowerUpDataCollection::Collection();
    std::set<int> ids;
    for (int tier = 0; tier < std::ssize(collection->PowerUps()); ++tier) {
        const auto& members = collection->GetPowerUpTier(tier);
        // Two stackable power-ups, an orb and one that does not stack count as 2, and the tier
        // fails although it lists four.
        Demand(std::ranges::count_if(members, NeverLeavesThePool) >= 3, *collection, "_powerUpTiers",
               fmt::format("tier {} needs three stackable power-ups besides orbs, to fill three cards", tier));
        for (const Ref<PowerUpData>& powerUp : members) {
            // An empty entry is reported and skipped, as the lines below dereference it.
            if (!Demand(!!powerUp, *collection, "_powerUpTiers", "has an empty entry")) continue;
            DemandUnique(ids, powerUp->Id(), *powerUp, "_id");
            // Together with the demand for unique ids this rules out gaps: n different ids between
            // 0 and n - 1 must use each number once. With three power-ups, the ids 0, 1 and 3 fail
            // on the 3.
            Demand(powerUp->Id() >= 0 && powerUp->Id() < collection->GetNumberOfPowerUps(), *powerUp, "_id",
                   "ids count from 0 without gaps");
            Demand(powerUp->GetTier() == tier, *powerUp, "_tier", fmt::format("it is listed in tier {}", tier));
            CheckCard(*powerUp);
            CheckKind(*powerUp);
        }
    }
});

}  // namespace
