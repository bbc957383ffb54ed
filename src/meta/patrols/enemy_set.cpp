/*
 * Registers the private enemy list so that reflection can reach it.
 */
#include "meta/patrols/enemy_set.h"

#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"

REGISTER_TYPE(EnemySet) { FIELD(_enemyList); }
