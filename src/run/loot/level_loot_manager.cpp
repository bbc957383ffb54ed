/*
 * Decides which ammunition and medkits to add to a drop from the player's weapons, ammunition and
 * health. Initialize must run first, because both Get methods follow references that it stores.
 * They return new lists and leave the spawning to the caller.
 */
#include "run/loot/level_loot_manager.h"

#include "combat/damage/stats_controller.h"
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/level/level_manager.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_items.h"

namespace {

// At 40% health the chance is 0.6 * 0.5 = 0.3; with no health left it is this value.
constexpr float MedkitChanceWithoutHealth = 0.5f;

}  // namespace

REGISTER_TYPE(LevelLootManager) {}

void LevelLootManager::Initialize(Ref<SceneObject> player) {
    _player = player;
    _playerStatsController = player->GetComponent<StatsController>();
    _playerWeaponsController = player->GetComponentInChildren<WeaponsController>();
    _levelManager = GetComponent<LevelManager>();
    GlobalLootManager::ClearLoot();
}

LootList LevelLootManager::GetAmmoAndMedkitToDrop() const {
    LootList loot;
    const PlayerRuntimeStats& stats = GlobalStatsManager::PlayerStats();
    const auto& weapons = _playerWeaponsController->EquipedWeapons();
    for (size_t slot = 0; slot < stats.CurrentAmmo.size(); ++slot) {
        if (slot >= weapons.size() || !weapons[slot]) continue;
        // With 30 of 120 rounds left, spent is 0.75, so a box comes about three times in four.
        const float spent = 1 - static_cast<float>(stats.CurrentAmmo[slot]) / static_cast<float>(stats.MaxAmmo()[slot]);
        if (Random::Value() <= spent) loot.push_back(std::make_shared<LootAmmo>(weapons[slot]->Sheet()->AmmoType()));
    }

    // The ammunition is already rolled here, so this dungeon goes without medkits alone.
    if (_levelManager->IsQuorinDungeon()) return loot;
    const float hurt = 1 - _playerStatsController->HealthPercentage();
    if (hurt * MedkitChanceWithoutHealth > Random::Value()) loot.push_back(std::make_shared<LootMedkit>());
    return loot;
}

LootList LevelLootManager::GetAmmoForEachWeapon(int boxes) const {
    LootList loot;
    for (const auto& weapon : _playerWeaponsController->EquipedWeapons()) {
        // The copies of one weapon's box are the same shared object.
        if (weapon) loot.insert(loot.end(), boxes, std::make_shared<LootAmmo>(weapon->Sheet()->AmmoType()));
    }
    return loot;
}
