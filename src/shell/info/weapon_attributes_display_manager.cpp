/*
 * Keeps the weapon it was last given and refreshes the trait rows with what GlobalStatsManager
 * returns for that weapon's sheet name.
 */
#include "shell/info/weapon_attributes_display_manager.h"

#include "engine/reflection/describe.h"
#include "meta/crafting/stat_upgrade_button.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(WeaponAttributesDisplayManager) { FIELD(_stats); }

void WeaponAttributesDisplayManager::UpdateAttributesDisplay(std::shared_ptr<RuntimeWeapon> weapon, int) {
    _currentWeapon = std::move(weapon);
    _displayUpgrade = _currentWeapon && _currentWeapon->Crafted() && !_currentWeapon->FullyUpgraded();
    UpdateAttributeTexts();
}

void WeaponAttributesDisplayManager::UpdateAttributeTexts() {
    // Without a weapon or its sheet there is no name to look up, so the rows keep what they showed
    // before.
    if (!_currentWeapon || !_currentWeapon->Sheet()) return;
    const auto saved = GlobalStatsManager::GetWeapon(_currentWeapon->Sheet()->Name());
    for (const auto& row : _stats) row->UpdateValue(saved);
}
