/*
 * Describes the two spawn markers to the reflection system.
 */
#include "run/level/spawn_points.h"

#include "engine/reflection/describe.h"
#include "meta/patrols/enemy_set.h"

REGISTER_TYPE(EnemySpawnPoint) {
    FIELD(_enemySet);
    FIELD(_radius);
}

REGISTER_TYPE(ChestSpawnPoint) {}
