/*
 * Makes the two private mission lists known to the reflection system.
 */
#include "progress/hub/global_collections.h"

#include "engine/reflection/describe.h"
#include "meta/patrols/patrol_data.h"
#include "progress/quorins/quorin_dungeon_data.h"

REGISTER_TYPE(GlobalCollections) {
    FIELD(_patrolDatas);
    FIELD(_quorinDungeonDatas);
}
