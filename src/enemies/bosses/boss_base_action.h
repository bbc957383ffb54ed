#pragma once

#include <vector>

#include "engine/scene/component.h"

class EffectData;
class EnemySet;
class LevelLootManager;
class StaticLootElement;
class StatsController;

// The part of a boss that calls ordinary enemies into the arena, and can put down chests. It lies inside the BossAI.
class BossBaseAction {
public:
    static void Describe(TypeInfo<BossBaseAction>& type);

    // Those of the latest summons. An enemy that has been destroyed stays as an empty entry.
    const std::vector<Ref<StatsController>>& CurrentSpawnedEnemies() const { return _currentSpawnedEnemies; }
    const std::vector<Ref<EnemySet>>& EnemiesSets() const { return _enemiesSets; }
    Ref<SceneObject> Transform() const { return _transform; }

    // The enemies appear one after another round `center`, by a routine on `holder`, which must not outlive the boss.
    void Spawn(Component& holder, Ref<EnemySet> set, Vec3 center);
    // The same with any one of the boss's own sets.
    void Spawn(Component& holder, Vec3 center);
    void DropChests();

private:
    Routine SpawnEnemiesWithDelay(Ref<EnemySet> set, std::vector<Vec3> points);

    // The parent of the summoned enemies and the middle of the chests. It must not move with the boss.
    Ref<SceneObject> _transform;
    Ref<LevelLootManager> _levelLootManager;
    Ref<SceneObject> _chestModel;
    Ref<StaticLootElement> _chestLoot;
    Vec2 _spawnRange{};  // The least and the greatest distance from the centre.
    std::vector<Ref<EnemySet>> _enemiesSets;
    Ref<EffectData> _enemySpawnFX;

    std::vector<Ref<StatsController>> _currentSpawnedEnemies;
    int _enemySetIndex = 0;
};
