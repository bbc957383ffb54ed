/*
 * Rebuilds the equipped lists from the save, with one push per slot in order, so that list index
 * and loadout slot agree.
 */
#include "combat/weapons/player_runtime_stats.h"

#include "progress/save/player_save.h"

void PlayerRuntimeStats::TakeLoadout(const PlayerSave& save, ECharacter character) {
    EquipedWeapons.clear();
    EquipedQuorins.clear();
    for (int slot = 0; slot < ZephonConstants::loadoutSize; ++slot) {
        EquipedWeapons.push_back(save.GetLoadout(static_cast<int>(character), slot));
        EquipedQuorins.push_back(save.GetQuorinLoadout(static_cast<int>(character), slot));
    }
}
