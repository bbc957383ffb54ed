/*
 * Registers the base type, which has no fields to describe.
 */
#include "run/level/level_initializer.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(LevelInitializer) {}
