/*
 * Registers for reflection the stage behind a place on the map, and the layout values of a dotted
 * path.
 */
#include "progress/stages/stage_selector.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/stages/stage_data.h"

REGISTER_TYPE(StageSelector) { FIELD(_stageData); }

REGISTER_TYPE(LevelConnection) {
    FIELD(_dotReference);
    FIELD(_distance);
}
