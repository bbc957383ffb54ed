/*
 * Writes the two ammo counts into their labels as plain numbers, whenever UpdateAmmo is called.
 */
#include "combat/weapons/ammo_panel.h"

#include "engine/reflection/describe.h"
#include "engine/ui/label.h"

REGISTER_TYPE(AmmoPanel) {
    FIELD(_currentAmmo);
    FIELD(_maxAmmo);
    METHOD(UpdateAmmo);
}

void AmmoPanel::UpdateAmmo(int current, int max) {
    _currentAmmo->SetText(std::to_string(current));
    _maxAmmo->SetText(std::to_string(max));
}
