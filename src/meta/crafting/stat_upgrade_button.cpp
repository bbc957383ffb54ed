/*
 * Drives one trait row of the weapon screen. UpdateValue stores the weapon and works out from the
 * trait's level how the bar, the plus and the notification look. A press on the plus either goes
 * on to the weapon screen through Click or triggers the unavailable event. SetStat changes only
 * the trait, its icon and its name, so UpdateValue has to follow it before the level and bar match
 * the new trait.
 */
#include "meta/crafting/stat_upgrade_button.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "progress/economy/rarity_config.h"
#include "progress/helpers/list_search.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/info/trait_up_button.h"
#include "shell/info/weapon_info_screen_manager.h"
#include "shell/ui/ready_look.h"
#include "utils/localization/labels/text_mesh_localizer.h"

namespace {
// The level from which a trait counts as maxed, and the divisor of the bar's fill.
constexpr int Levels = 10;
}

REGISTER_TYPE(StatUpgradeButton) {
    FIELD(_weaponScreen);
    FIELD(_stat);
    FIELD(_traitUpButton);
    FIELD(_traitButton);
    FIELD(_traitIcon);
    FIELD(_traitName);
    FIELD(_traitBar);
    FIELD(_traitBarBG);
    FIELD(_traitBarDivisions);
    FIELD(_maxColor);
    FIELD(_plusSign);
    FIELD(_notification);
    FIELD(_maxText);
}

void StatUpgradeButton::OnCreate() {
    // The handler tests Interactable itself, so it has to be told of presses on a disabled plus
    // too; the unavailable event depends on them.
    _traitUpButton->OnClickAnyway().Register(Bind(this, &StatUpgradeButton::OnTraitUpButtonClicked));
    if (_traitButton) _traitButton->OnClick().AddListener(Bind(this, &StatUpgradeButton::Click));
}

void StatUpgradeButton::SetStat(EWeaponTrait stat) {
    _stat = stat;
    if (_traitIcon) _traitIcon->SetSprite(RarityConfig::RarityConfiguration()->GetTraitIcon(stat));
    if (_traitName) _traitName->SetTextCode(EnumName(stat));
}

void StatUpgradeButton::UpdateValue(std::shared_ptr<RuntimeWeapon> weapon) {
    _weapon = std::move(weapon);
    // Cleared before the early return, so that without a weapon ShowNotification() does not repeat
    // the previous weapon's answer.
    _showNotification = false;
    if (!_weapon || !_weapon->Sheet()) return;
    const bool upgradable = ListSearch::Contains(_weapon->Sheet()->UpgradableStats(), _stat);
    _traitUpButton->SetInteractable(upgradable);
    if (_traitButton) _traitButton->SetInteractable(upgradable);

    const int level = _weapon->GetStatLevel(_stat);
    const bool maxed = level >= Levels;
    if (_maxText) _maxText->Owner().SetActive(maxed);
    for (const auto& image : {_traitBarBG, _traitBarDivisions}) {
        if (image) image->SetColor(maxed ? _maxColor : Color::White);
    }
    if (_plusSign) _plusSign->SetActive(!maxed);
    if (!maxed) {
        const bool pointsLeft = _weapon->Level() < _weapon->TotalTraitUpgrade();
        // The notification needs both points left and the ingredients, while the plus needs only
        // the points: a player short of ingredients can still press it.
        _showNotification = pointsLeft && ZephonHelpers::CanCraft(_weapon->TraitUpRecipe(_stat));
        _traitUpButton->SetInteractable(pointsLeft);
        ReadyLook::Show(_traitUpButton->Owner(), _showNotification);
    }
    // A maxed trait skips the block above with the flag still false, so its notification is turned
    // off here.
    if (_notification) _showNotification ? _notification->TurnOn(false, false) : _notification->TurnOff(false);
    UpdateBar();
}

// Odd but as designed: the bar is the part of the ten levels still to go.
void StatUpgradeButton::UpdateBar() {
    if (!_weapon || !_traitBar) return;
    // Level 3 gives 1 - 3/10 = 0.7 and level 10 gives 0; the clamp keeps higher levels from going
    // below 0. Without the cast the division would be in whole numbers and give 0 for levels 1 to
    // 9.
    _traitBar->SetFillAmount(std::clamp(1 - static_cast<float>(_weapon->GetStatLevel(_stat)) / Levels, 0.f, 1.f));
}

void StatUpgradeButton::Click() {
    if (_weaponScreen && _weapon) _weaponScreen->UpgradeStat(_stat, _weapon);
    // Redraws the bar in case the level changed during UpgradeStat.
    UpdateBar();
}

void StatUpgradeButton::OnTraitUpButtonClicked() {
    if (_traitUpButton->Interactable()) {
        Click();
    } else {
        _onClickOnTraitUpUnavailable.Trigger();
    }
}
