/*
 * Rebuilds one block of text on each update from the player's live stats and the traits of the
 * weapon in hand, then hands it to the label found among the children at the start. The player is
 * fetched on demand, so until the scene initializer has one, the label keeps the text it had.
 */
#include "run/hud/gameplay_debug_window_controller.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/level/gameplay_scene_initializer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(GameplayDebugWindowController) {}

void GameplayDebugWindowController::OnStart() { _debugText = GetComponentInChildren<Label>(); }

void GameplayDebugWindowController::Update() {
    if (!_data) _data = GameplaySceneInitializer::Instance()->PlayerData();
    if (!_data) return;

    const auto stats = _data->Stats();
    const float cooldown = _data->GetComponent<EvasionController>()->Cooldown();
    std::string text = "CHARACTER STATS";
    text += Format("\n Vida Atual: {0} - {1}%", stats->CurrentHealth(), stats->HealthPercentage() * 100);
    text += Format("\n Vida Máxima: {0}", stats->MaxHealth());
    // A cooldown that has run below zero reads 0: -0.4 is shown as 0, 1.5 as it is.
    text += Format("\n Skill Cooldown?: {0}", std::max(0.f, cooldown));
    text += Format("\n Dodge Chance: {0}", stats->DodgeChanceBonus());
    text += Format("\n Skill Duration Bonus: {0}", stats->SkillDurationBonus());
    text += "\n -------\n WEAPON STATS";

    const RuntimeWeapon& weapon = *_data->Weapons()->CurrentWeapon();
    // `count` closes the enum, so a trait added before it gets its own line here by itself.
    for (int index = 0; index < static_cast<int>(EWeaponTrait::count); ++index) {
        const auto trait = static_cast<EWeaponTrait>(index);
        text += Format("\n {0}: {1}", EnumName(trait), weapon.GetStatValue(trait));
    }
    _debugText->SetText(std::move(text));
}
