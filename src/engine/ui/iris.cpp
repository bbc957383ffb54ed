/*
 * Builds the sheet as a ring of quads from a star-shaped inner edge to a radius beyond the screen,
 * then lays a second ring over it as the rim. Both come from one helper that asks for a radius at
 * each corner.
 */
#include "engine/ui/iris.h"

#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Iris) {
    BASE(Graphic);
    FIELD_AS("points", _points);
    FIELD_AS("notch", _notch);
    FIELD_AS("rim", _rim);
    FIELD_AS("rimColor", _rimColor);
}

// Drawn in screen pixels, since at scale 0 the object's own space has no room for the sheet.
void Iris::Paint(const Brush& brush) const {
    const Vec2 centre = ToVec2(brush.toScreen.Point(ToVec3(brush.area.Center())));
    const float reach = Distance(centre, ToVec2(brush.toScreen.Point(ToVec3(brush.area.Max().x * Vec2(1, 0)))));
    // Stays large at a reach of 0, and is doubled, which leaves room for the straight sides that
    // cut inside the radius.
    const float beyondScreen = 2 * (reach + Screen::Width() + Screen::Height());
    const float turn = Owner().EulerAngles().z;

    const auto band = [&](auto inner, auto outer, Color color) {
        const auto at = [&](int corner, auto radius) {
            const Vec2 direction = DirectionAt(90 + turn + corner * 180.f / _points);
            return SpriteBatch::Vertex{centre + direction * radius(corner), {}, color};
        };
        for (int i = 0; i < 2 * _points; ++i) {
            brush.batch.Draw(static_cast<const Sprite*>(nullptr),
                             {at(i, inner), at(i + 1, inner), at(i + 1, outer), at(i, outer)});
        }
    };
    // Even corners are points and odd ones notches: 100 and 60 pixels for a reach of 100 and a
    // notch of 0.6.
    const auto hole = [&](int corner) { return corner % 2 == 0 ? reach : reach * _notch; };
    const auto rim = [&](int corner) { return hole(corner) * (1 + _rim); };

    // The vertices are in pixels already, so the object's transform is taken off for them and put
    // back afterwards.
    brush.batch.SetTransform({});
    band(
        hole, [&](int) { return beyondScreen; }, GetColor() * brush.tint);
    band(hole, rim, _rimColor * brush.tint);
    brush.batch.SetTransform(brush.toScreen);
}
