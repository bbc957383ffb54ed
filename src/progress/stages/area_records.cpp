/*
 * Registers the area and the element list of AreaElements for reflection; the other records here
 * are not registered.
 */
#include "progress/stages/area_records.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"

REGISTER_TYPE(AreaElements) {
    FIELD(_area);
    FIELD(_elements);
}
