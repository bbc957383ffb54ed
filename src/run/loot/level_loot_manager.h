#pragma once

#include "engine/scene/component.h"
#include "run/loot/loot_base.h"

class LevelManager;
class StatsController;
class WeaponsController;

// Rolls the ammunition and medkits that come with every drop: the more the player lacks, the likelier they are. It
// shares its object with the LevelManager.
class LevelLootManager : public Component {
public:
    static void Describe(TypeInfo<LevelLootManager>& type);

    // Also forgets the loot of an earlier run.
    void Initialize(Ref<SceneObject> player);
    LootList GetAmmoAndMedkitToDrop() const;
    // So many boxes for each of the player's weapons, whatever the need.
    LootList GetAmmoForEachWeapon(int boxes) const;

    Ref<SceneObject> Player() const { return _player; }
    int LevelTotalEnemies() const { return _levelTotalEnemies; }
    int LevelTotalChests() const { return _levelTotalChests; }
    void SetLevelTotalEnemies(int value) { _levelTotalEnemies = value; }
    void SetLevelTotalChests(int value) { _levelTotalChests = value; }

private:
    Ref<SceneObject> _player;
    Ref<LevelManager> _levelManager;
    Ref<StatsController> _playerStatsController;
    Ref<WeaponsController> _playerWeaponsController;
    int _levelTotalEnemies = 0;
    int _levelTotalChests = 0;
};
