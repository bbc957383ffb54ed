/*
 * Implements the small widgets around weapon traits: a button that reports each click, a tooltip
 * for one trait, a holder of two labels, and the rows that show a weapon's values. The row manager
 * keeps the weapon it was last given, and each refresh looks it up again by sheet name before
 * handing the result to the rows.
 */
#include "shell/info/trait_widgets.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "meta/crafting/stat_upgrade_button.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(TraitUpButton) { BASE(Button); }

void TraitUpButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    // Triggered after the base handling, without asking whether the button is interactable.
    _onClick.Trigger();
}

REGISTER_TYPE(TraitTooltip) {
    FIELD(_backButton);
    FIELD(_traitName);
    FIELD(_traitDescription);
    FIELD(_animator);
}

void TraitTooltip::OnCreate() {
    if (_backButton) _backButton->OnClick().AddListener(Bind(this, &TraitTooltip::Hide));
}

void TraitTooltip::Show(EWeaponTrait trait) {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    const std::string name = EnumName(trait);
    _traitName->SetTextCode(name);
    // The enum name sits between two fixed parts: Speed would give StatSpeedTutorial.
    _traitDescription->SetTextCode("Stat" + name + "Tutorial");
    Owner().SetActive(true);
    if (_animator) _animator->Play("Show");
}

void TraitTooltip::Hide() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    Owner().SetActive(false);
}

REGISTER_TYPE(TooltipController) {
    FIELD(_tooltipTitle);
    FIELD(_tooltipContent);
}

REGISTER_TYPE(WeaponAttributesDisplayManager) { FIELD(_stats); }

void WeaponAttributesDisplayManager::UpdateAttributesDisplay(std::shared_ptr<RuntimeWeapon> weapon, int) {
    // Null is accepted: the refresh then returns early and the rows keep what they showed.
    _currentWeapon = std::move(weapon);
    _displayUpgrade = _currentWeapon && _currentWeapon->Crafted() && !_currentWeapon->FullyUpgraded();
    UpdateAttributeTexts();
}

void WeaponAttributesDisplayManager::UpdateAttributeTexts() {
    if (!_currentWeapon || !_currentWeapon->Sheet()) return;
    const auto saved = GlobalStatsManager::GetWeapon(_currentWeapon->Sheet()->Name());
    for (const auto& row : _stats) row->UpdateValue(saved);
}

REGISTER_TYPE(WeaponAttributesDisplayElement) { FIELD(_textElements); }
