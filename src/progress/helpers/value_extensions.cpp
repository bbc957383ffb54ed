/*
 * Draws random values from a range held in a vector, and shows that range as two circles.
 */
#include "progress/helpers/value_extensions.h"

#include "engine/core/random.h"
#include "engine/graphics/debug_draw.h"

float Vector2Extensions::RandomValue(Vec2 range) { return Random::Range(range.x, range.y); }

void Vector2Extensions::DrawAsArea(Vec2 range, Vec3 center, Color xColor, Color yColor) {
    const auto drawCircle = [&](float radius, Color color) {
        // Each circle is 36 straight segments of 10 degrees.
        constexpr float step = 10;
        for (float angle = 0; angle < 360; angle += step) {
            DebugDraw::Line(center + ToVec3(DirectionAt(angle) * radius),
                            center + ToVec3(DirectionAt(angle + step) * radius), color);
        }
    };
    drawCircle(range.x, xColor);
    drawCircle(range.y, yColor);
    // Later gizmos start from white, whatever colour was set before.
    DebugDraw::SetGizmoColor(Color::White);
}
