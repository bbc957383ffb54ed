#pragma once

#include "engine/scene/component.h"

class Material;
class Sprite;

// Gives the sprite on its object a colour table, and another when the character above it dies.
class ColorPalletSetter : public Component {
public:
    static void Describe(TypeInfo<ColorPalletSetter>& type);

private:
    void OnStart() override;
    void OnDeath();

    Ref<Sprite> _colorPalette;
    Ref<Sprite> _secondaryColorPalette;

    Ref<Material> _material;
};
