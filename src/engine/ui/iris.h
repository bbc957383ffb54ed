#pragma once

#include "engine/ui/graphic.h"

// A sheet of colour over the whole screen, with a star-shaped hole that fills the object's rectangle. Scaling the
// object opens and closes the hole, and its edge stays sharp at any size.
class Iris : public Graphic {
public:
    static void Describe(TypeInfo<Iris>& type);

    Iris() : Graphic(false) {}

    void Paint(const Brush& brush) const override;
    Vec2 ContentSize(std::optional<float>) const override { return {}; }

private:
    int _points = 5;
    // How far out the notches between the points lie, as a share of the points' reach.
    float _notch = 0.6f;
    // A band round the hole, as wide as this share of its size.
    float _rim = 0;
    Color _rimColor;
};
