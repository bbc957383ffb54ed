/*
 * Redraws the weapon panel on two messages: a change of weapon refreshes everything, a change of
 * ammunition only the counter and the other weapons. The numeric value of a weapon's type doubles
 * as its slot, and that slot indexes both the ammunition and the equipped weapons in the player's
 * runtime stats.
 */
#include "run/hud/weapon_display.h"

#include "combat/damage/elements_table.h"
#include "combat/weapons/ammo_panel.h"
#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(WeaponDisplay) {
    FIELD(_weaponName);
    FIELD(_weaponIcons);
    FIELD(_currentWeaponElementSprite);
    FIELD(_currentAmmoText);
    FIELD(_maxAmmoText);
    FIELD(_ammoPanel);
    FIELD(_ammos);
}

namespace {

bool IsSidearm(const WeaponSheet& weapon) { return weapon.WeaponType() == EWeaponType::sidearm; }

Color AmmoColor(const WeaponSheet& weapon) {
    return ConfigurationsCache::GetAmmoConfiguration()->GetColor(weapon.AmmoType());
}

// The share of a full load for a bar: 30 rounds of 120 give 0.25.
float AmmoLeft(const PlayerRuntimeStats& stats, int slot) {
    return InverseLerp(0, static_cast<float>(stats.MaxAmmo().at(slot)), static_cast<float>(stats.CurrentAmmo.at(slot)));
}

}  // namespace

void WeaponDisplay::OnCreate() {
    AddHandler(Bind(this, &WeaponDisplay::OnChangeEquippedWeapon));
    AddHandler(Bind(this, &WeaponDisplay::OnUpdateCurrentAmmo));
}

void WeaponDisplay::OnChangeEquippedWeapon(const MessageTypes::ChangeEquippedWeapon& message) {
    _currentWeapon = message.weaponSheet;
    ShowCurrentWeapon();
    ShowOtherWeapons();
}

void WeaponDisplay::OnUpdateCurrentAmmo(const MessageTypes::UpdateCurrentAmmo& message) {
    // Ammunition may be reported before any weapon is. ShowOtherWeapons counts from the weapon in
    // hand, so it can't run without one.
    if (!_currentWeapon) return;
    if (!IsSidearm(*_currentWeapon)) _ammoPanel->UpdateAmmo(message.current, message.max);
    // A pickup may have been for one of them.
    ShowOtherWeapons();
}

void WeaponDisplay::ShowCurrentWeapon() {
    const WeaponSheet& weapon = *_currentWeapon;
    const PlayerRuntimeStats& stats = GlobalStatsManager::PlayerStats();
    const int slot = static_cast<int>(weapon.WeaponType());

    _ammoPanel->UpdateAmmo(stats.CurrentAmmo.at(slot), stats.MaxAmmo().at(slot));
    // Has to follow UpdateAmmo, which writes a figure into this label for a sidearm too.
    if (IsSidearm(weapon)) _currentAmmoText->SetText("");
    _maxAmmoText->Owner().SetActive(!IsSidearm(weapon));
    _maxAmmoText->SetColor(AmmoColor(weapon));

    _weaponName->SetTextCode(weapon.NameTag());
    _weaponIcons.at(0)->SetSprite(weapon.GetWeaponData()->Icon());
    const auto& elementSprites = ConfigurationsCache::GetElementsInfo()->ElementSprites();
    _currentWeaponElementSprite->SetSprite(elementSprites.at(static_cast<size_t>(weapon.Element())));
}

void WeaponDisplay::ShowOtherWeapons() {
    const PlayerRuntimeStats& stats = GlobalStatsManager::PlayerStats();
    const int slots = static_cast<int>(_weaponIcons.size());
    // Switches the icon's parent, so whatever else hangs under that goes with it. An empty sprite
    // hides the place.
    const auto show = [this](int icon, Ref<Sprite> sprite) {
        _weaponIcons.at(icon)->SetSprite(sprite);
        _weaponIcons.at(icon)->Owner().Parent()->SetActive(static_cast<bool>(sprite));
    };

    // `step` walks the slots and `icon` the places on screen, which advance only for a weapon
    // found, so an empty slot leaves no gap. With three slots and slot 1 in hand, the walk visits
    // 2 and then 0; if 2 is empty, the weapon of slot 0 takes icon 1 and icon 2 is hidden.
    int icon = 1;
    for (int step = 1; step < slots; ++step) {
        const int slot = (static_cast<int>(_currentWeapon->WeaponType()) + step) % slots;
        const auto weapon = stats.EquipedWeapons.at(slot);
        if (!weapon) continue;
        // The weapon in hand has no bar in this list, so icon 1 goes with bar 0. The list must
        // hold a bar for each further weapon, or `at` throws.
        Image& bar = *_ammos.at(icon - 1);
        // A sidearm gets a full white bar whatever its count says.
        bar.SetFillAmount(IsSidearm(*weapon) ? 1 : AmmoLeft(stats, slot));
        bar.SetColor(IsSidearm(*weapon) ? Color::White : AmmoColor(*weapon));
        show(icon++, weapon->GetWeaponData()->Icon());
    }
    // Clears the places left over, which may still show weapons from an earlier call.
    for (; icon < slots; ++icon) show(icon, {});
}
