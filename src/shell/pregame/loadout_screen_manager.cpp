/*
 * Registers the grid reference and the weapon list with reflection, and adds no behaviour.
 */
#include "shell/pregame/loadout_screen_manager.h"

#include "engine/reflection/describe.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/pregame/pregame_screen_loadout_manager.h"

REGISTER_TYPE(LoadoutScreenManager) {
    FIELD(_pregameloadoutManager);
    FIELD(_selectedLoadout);
}
