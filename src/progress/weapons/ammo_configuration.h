#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "progress/weapons/weapon_types.h"

class Sprite;

// The picture and colour of each kind of ammunition, and the picture of the medkit.
class AmmoConfiguration : public Asset {
public:
    static void Describe(TypeInfo<AmmoConfiguration>& type);

    Ref<Sprite> GetSprite(EAmmoType type) const;
    Color GetColor(EAmmoType type) const;
    Ref<Sprite> MedKitSprite() const { return _medKitSprite; }
    void SetMedKitSprite(Ref<Sprite> value) { _medKitSprite = value; }

private:
    Ref<Sprite> _lightAmmoSprite;
    Color _lightAmmoColor;
    Ref<Sprite> _mediumAmmoSprite;
    Color _mediumAmmoColor;
    Ref<Sprite> _heavyAmmoSprite;
    Color _heavyAmmoColor;
    Ref<Sprite> _medKitSprite;
};
