/*
 * Sets up a fight that has no run around it. OnCreate provides the save, the stage and the message
 * router, and OnStart then loads the player, followed by the other characters. OnDestroy clears
 * the whole service registry, not just the router.
 */
#include "combat/range/shooting_range.h"

#include "combat/camera/camera_point_controller.h"
#include "combat/characters/character_animation_controller.h"
#include "combat/characters/character_data_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "enemies/ai/ai_system.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/hub/local_save.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(ShootingRange) {
    FIELD(_player);
    PRIORITY(-1000);  // Others add their handlers as they are created, and are loaded before they start.
}

void ShootingRange::OnCreate() {
    // LoadPlayer reads this save later, in OnStart.
    EnsureLocalSave();
    GlobalStatsManager::SetSelectedStage(GlobalStatsManager::AllStages().at(0));
    ServiceRegistry::RegisterSingleton<MessageRouter>();
}

void ShootingRange::OnStart() {
    LoadPlayer();
    for (const auto& character : FindComponents<CharacterDataController>()) {
        // The player already has a sheet from LoadPlayer, so this loop doesn't replace it with the
        // default character.
        if (!character->GetCharacterSheet()) character->LoadCharacter(character->DefaultCharacter());
    }
}

void ShootingRange::LoadPlayer() {
    const Ref<CharacterSheet> sheet = GlobalStatsManager::SelectedCharacter();
    PlayerRuntimeStats& run = GlobalStatsManager::PlayerStats();
    // The loadout has to be in place before a weapon is equipped by its slot index.
    run.TakeLoadout(GlobalStatsManager::GetPlayerSave(), sheet->Character());
    _player->LoadCharacter(sheet);
    _player->Animation()->SetAnimator(sheet);
    _player->Weapons()->EquipWeapon(run.EquipedWeaponIndex);
    _player->ActivateQuorins();

    // A range without an AISystem is fine, but the camera controller below is required.
    if (const auto minds = FindComponent<AISystem>()) minds->SetPlayer(_player->Owner());
    const auto camera = FindComponent<CameraPointController>();
    camera->SetTarget(_player->Owner());
    // Jumps to the target just set, so the view doesn't begin elsewhere.
    camera->TeleportToTarget();
}

void ShootingRange::OnDestroy() { ServiceRegistry::Reset(); }
