/*
 * Gives the sprite and colour for a type of ammo, from fields registered for reflection. Both
 * look-ups choose in the same way.
 */
#include "progress/weapons/ammo_configuration.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(AmmoConfiguration) {
    FIELD(_lightAmmoSprite);
    FIELD(_lightAmmoColor);
    FIELD(_mediumAmmoSprite);
    FIELD(_mediumAmmoColor);
    FIELD(_heavyAmmoSprite);
    FIELD(_heavyAmmoColor);
    FIELD(_medKitSprite);
}

Ref<Sprite> AmmoConfiguration::GetSprite(EAmmoType type) const {
    if (type == EAmmoType::heavy) return _heavyAmmoSprite;
    // Light is the fallback for whatever is neither heavy nor medium, so a new type needs a branch
    // here and in GetColor.
    return type == EAmmoType::medium ? _mediumAmmoSprite : _lightAmmoSprite;
}

Color AmmoConfiguration::GetColor(EAmmoType type) const {
    if (type == EAmmoType::heavy) return _heavyAmmoColor;
    return type == EAmmoType::medium ? _mediumAmmoColor : _lightAmmoColor;
}
