/*
 * Divides rectangles into rows and columns, intersects them, picks random points in them and draws
 * them as debug lines. The functions that take a line or column change the caller's rectangle, so
 * successive calls work through the remaining area. Picking a point outside an exception splits
 * the rest into strips, chooses one by area and then uses the plain random point.
 */
#include "utils/engine/geometry/rect_operations.h"

#include <array>
#include <utility>

#include "engine/core/random.h"
#include "engine/graphics/debug_draw.h"

namespace QevEngineExtensions {
namespace {

// The parts of r around b: two full-width strips before and beyond it in y, and two beside it in the band between.
std::array<Rect, 4> StripsAround(Rect r, Rect b) {
    // Clamping the exception's corners into r makes the strips cover exactly what is left, even
    // when b sticks out or lies elsewhere. For r from 0 to 10 and b from 4 to 6 on both axes, the
    // areas are 40, 40, 8 and 8, which is 100 less the 4 of b.
    const Vec2 low = glm::clamp(b.Min(), r.Min(), r.Max());
    const Vec2 high = glm::clamp(b.Max(), r.Min(), r.Max());
    return {
        Rect::FromCorners(r.Min(), {r.Max().x, low.y}),
        Rect::FromCorners({r.x, high.y}, r.Max()),
        Rect::FromCorners({r.x, low.y}, {low.x, high.y}),
        Rect::FromCorners({high.x, low.y}, {r.Max().x, high.y}),
    };
}

void GizmoLine(Vec2 from, Vec2 to) { DebugDraw::Line(ToVec3(from), ToVec3(to), DebugDraw::GizmoColor()); }

}  // namespace

Rect HorizontalSlice(Rect r, int id, int slices, float spacing) {
    return {r.x, r.y + r.height * id / slices, r.width, (r.height - (slices - 1) * spacing) / slices};
}

Rect VerticalSlice(Rect r, int id, int slices, float sliceSize, float spacing) {
    // A span of several columns also takes in the gaps between them. With a width of 100, 4 slices
    // and a spacing of 4, one column is 22 wide and two are 48.
    const float width = (sliceSize - 1) * spacing + sliceSize * (r.width - (slices - 1) * spacing) / slices;
    return {r.x + r.width * id / slices, r.y, width, r.height};
}

Rect GetLineTop(Rect& rect, float lineHeight, float spacing) {
    // The exchange stores the remainder and hands back the old rectangle, from which the line is
    // cut. With a height of 100 from y = 0, a line of 20 and a spacing of 4, the line covers 0 to
    // 22 and the rest starts at 24.
    return RequestTop(std::exchange(rect, CutTop(rect, lineHeight + spacing)), lineHeight + spacing / 2);
}

Rect GetLineBottom(Rect& rect, float lineHeight, float spacing) {
    return RequestBottom(std::exchange(rect, CutBottom(rect, lineHeight + spacing)), lineHeight + spacing / 2);
}

Rect GetColumnLeft(Rect& rect, float width, float spacing) {
    // Unlike a line, a column gets none of the spacing: a width of 20 with a spacing of 4 gives 0
    // to 20, and the rest starts at 24.
    return RequestLeft(std::exchange(rect, CutLeft(rect, width + spacing)), width);
}

Rect GetColumnRight(Rect& rect, float width, float spacing) {
    return RequestRight(std::exchange(rect, CutRight(rect, width + spacing)), width);
}

bool Intersect(Rect r, Rect other) {
    return !(r.Max().x < other.x || r.Max().y < other.y || other.Max().x < r.x || other.Max().y < r.y);
}

Rect Intersection(Rect r, Rect other) {
    if (!Intersect(r, other)) return {r.x, r.y, 0, 0};
    return Rect::FromCorners(glm::max(r.Min(), other.Min()), glm::min(r.Max(), other.Max()));
}

Vec2 RandomPoint(Rect r) {
    const float x = Random::Range(r.x, r.Max().x);
    return {x, Random::Range(r.y, r.Max().y)};
}

Vec2 RandomPoint(Rect r, Rect exception) {
    const std::array<Rect, 4> strips = StripsAround(r, exception);
    float total = 0;
    for (const Rect& strip : strips) total += CalculateArea(strip);

    // A roll at the very top passes every strip, and so stays with the last that has an area.
    float roll = Random::Range(0.f, total);
    const Rect* chosen = nullptr;
    for (const Rect& strip : strips) {
        // Strips without area are passed over, so `chosen` stays null only if the exception covers
        // all of r. With areas 40, 40, 8 and 8, a roll of 85 falls to 45, 5 and then -3, which
        // picks the third.
        if (CalculateArea(strip) > 0) chosen = &strip;
        roll -= CalculateArea(strip);
        if (roll < 0) break;
    }
    return chosen ? RandomPoint(*chosen) : Vec2(0, 0);
}

void Debug(Rect r, float rotation) {
    const Vec2 centre = r.Center();
    // These are the turned half-width and half-height, at right angles to each other; the corners
    // are the centre plus or minus each.
    const Vec2 w = Vec2(std::cos(rotation), std::sin(rotation)) * (r.width / 2);
    const Vec2 h = Vec2(std::sin(rotation), -std::cos(rotation)) * (r.height / 2);
    GizmoLine(centre + w + h, centre - w + h);
    GizmoLine(centre + w + h, centre + w - h);
    GizmoLine(centre + w - h, centre - w - h);
    GizmoLine(centre - w + h, centre - w - h);
}

void Debug(Vec2 v, float size) {
    GizmoLine(v + Vec2(-size, size), v + Vec2(size, -size));
    GizmoLine(v + Vec2(size, size), v - Vec2(size, size));
}

}  // namespace QevEngineExtensions
