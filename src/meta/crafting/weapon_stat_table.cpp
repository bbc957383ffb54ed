/*
 * Registers the table's two fields for reflection and fetches the shared asset by its name.
 */
#include "meta/crafting/weapon_stat_table.h"

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(WeaponStatTable) {
    FIELD(_levelCap);
    FIELD(_maxTraitPoints);
}

Ref<WeaponStatTable> WeaponStatTable::Instance() { return CachedAsset<WeaponStatTable>("Weapon Stat Table"); }
