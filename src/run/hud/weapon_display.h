#pragma once

#include <vector>

#include "engine/scene/component.h"

class AmmoPanel;
class Image;
class Label;
class TextMeshLocalizer;
class WeaponSheet;

namespace MessageTypes {
struct ChangeEquippedWeapon;
struct UpdateCurrentAmmo;
}  // namespace MessageTypes

// Shows the weapon in the player's hand with its element and ammunition, and the other weapons in the order in which
// swapping brings them up. A sidearm never runs dry, so it shows no figures.
class WeaponDisplay : public Component {
public:
    static void Describe(TypeInfo<WeaponDisplay>& type);

private:
    void OnCreate() override;

    void OnChangeEquippedWeapon(const MessageTypes::ChangeEquippedWeapon& message);
    void OnUpdateCurrentAmmo(const MessageTypes::UpdateCurrentAmmo& message);
    void ShowCurrentWeapon();
    void ShowOtherWeapons();

    Ref<TextMeshLocalizer> _weaponName;
    // One for each loadout slot. The first shows the weapon in hand; the others are hidden by their parents.
    std::vector<Ref<Image>> _weaponIcons;
    Ref<Image> _currentWeaponElementSprite;
    Ref<Label> _currentAmmoText;
    Ref<Label> _maxAmmoText;
    Ref<AmmoPanel> _ammoPanel;  // Writes those two labels.
    // The bars of the icons after the first.
    std::vector<Ref<Image>> _ammos;

    Ref<WeaponSheet> _currentWeapon;
};
