#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/graphic.h"

// Puts things of the world into a screen: the sprites, lines and particles below its object are drawn in its turn,
// sorted among themselves, and are faded and masked like any graphic. A canvas unit is their world unit, so a scale of
// 100 shows art at the size it was drawn.
class Showcase : public Graphic, public DrawsItsChildren {
public:
    static void Describe(TypeInfo<Showcase>& type);
    Showcase() : Graphic(false) {}

    void Paint(const Brush& brush) const override;
    Vec2 ContentSize(std::optional<float>) const override { return {0, 0}; }

private:
    mutable DrawList _contents;
};
