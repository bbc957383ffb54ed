/*
 * Registers the fields of a room theme and its legend entries with reflection.
 */
#include "engine/rooms/room_theme.h"

#include "engine/reflection/describe.h"
#include "engine/rooms/terrain.h"

REGISTER_TYPE(LegendEntry) {
    FIELD(terrain);
    FIELD(place);
    FIELD(jitter);
}

REGISTER_TYPE(RoomTheme) {
    FIELD(terrains);
    FIELD(outside);
    FIELD(legend);
}
