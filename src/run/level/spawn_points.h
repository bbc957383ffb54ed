#pragma once

#include "engine/scene/component.h"

class EnemySet;

// Marks where a group of enemies appears. Patrols and Quorin dungeons put groups of their own there.
class EnemySpawnPoint : public Component {
public:
    static void Describe(TypeInfo<EnemySpawnPoint>& type);

    Ref<EnemySet> GetEnemySet() const { return _enemySet; }
    void SetEnemySet(Ref<EnemySet> value) { _enemySet = value; }
    // How far from the point they are scattered.
    float Radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }

private:
    Ref<EnemySet> _enemySet;
    float _radius = 1;
};

// Marks where a chest stands.
class ChestSpawnPoint : public Component {
public:
    static void Describe(TypeInfo<ChestSpawnPoint>& type);
};
