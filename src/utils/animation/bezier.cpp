/*
 * Evaluates Bezier curves by blending neighbouring points again and again, for a shared point list
 * and for scene nodes. Both classes copy their points into a scratch buffer at each GetPoint and
 * hand it to Reduce, so moved points show at once. The buffer is mutable: const calls on one
 * object still write to it and must not run at the same time.
 */
#include "utils/animation/bezier.h"

#include "engine/graphics/debug_draw.h"
#include "engine/graphics/line_renderer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(TransformBezier) { FIELD(_points); }

namespace {

// De Casteljau's algorithm, which uses the points up.
Vec3 Reduce(std::vector<Vec3>& points, float percentage) {
    // size() - 1 below would wrap round on an empty list.
    if (points.empty()) return Vec3(0);
    const float t = Clamp01(percentage);
    // Each pass leaves one point fewer: heights 0, 10, 0 at t = 0.5 become 5, 5 and then 5.
    for (size_t count = points.size() - 1; count > 0; --count) {
        // Going upwards, points[i + 1] still holds the value of the pass before.
        for (size_t i = 0; i < count; ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points[0];
}

void DrawControlLine(const std::vector<Vec3>& points) {
    for (size_t i = 1; i < points.size(); ++i) DebugDraw::Line(points[i - 1], points[i], Color::Red);
}

}  // namespace

Vec3 Bezier::GetPoint(float percentage) const {
    _tempPts = *_points;
    return Reduce(_tempPts, percentage);
}

float Bezier::TotalLength(int sampleSize) const {
    const float samples = sampleSize;
    float length = 0;
    for (int i = 1; i <= sampleSize; ++i) length += Distance(GetPoint(i / samples), GetPoint((i - 1) / samples));
    return length;
}

void Bezier::FillLine(LineRenderer& line, float start, float end, int interactions) const {
    line.SetPositionCount(interactions);
    // Dividing by one less than the count puts the last point on `end`: five points from 0 to 1
    // fall at 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < interactions; ++i) line.SetPosition(i, GetPoint(start + (end - start) * i / (interactions - 1)));
}

void Bezier::DrawDebugLines(bool showControlLine, int interactions) const {
    constexpr float TickReach = 0.05f;
    if (showControlLine) DrawControlLine(*_points);
    const float step = 1.f / interactions;
    Vec3 from = GetPoint(0);
    for (int i = 0; i <= interactions; ++i) {
        const Vec3 to = GetPoint(step * (i + 1));
        const Vec3 middle = (from + to) / 2.f;
        // A quarter turn in the XY plane: a segment along (1, 0) gets its tick along (0, 1).
        const Vec3 tick = Normalized(Vec3(from.y - to.y, to.x - from.x, 0)) * TickReach;
        DebugDraw::Line(from, to, Color::Yellow);
        DebugDraw::Line(middle - tick, middle + tick, Color::Yellow);
        from = to;
    }
}

std::vector<Vec3> TransformBezier::Points() const {
    std::vector<Vec3> places;
    CollectPoints(places);
    return places;
}

// A control point whose node is gone drops out of the curve.
void TransformBezier::CollectPoints(std::vector<Vec3>& places) const {
    for (const auto& node : _points) {
        if (node) places.push_back(node->Position());
    }
}

Vec3 TransformBezier::GetPoint(float percentage) const {
    // CollectPoints appends, so the points of the last call must go first.
    _tempPts.clear();
    CollectPoints(_tempPts);
    return Reduce(_tempPts, percentage);
}

float TransformBezier::TotalLength() const {
    const std::vector<Vec3> places = Points();
    float length = 0;
    for (size_t i = 1; i < places.size(); ++i) length += Distance(places[i - 1], places[i]);
    return length;
}

void TransformBezier::LateUpdate() {
    constexpr int Segments = 30;
    constexpr float Step = 1.f / Segments;
    if (!DebugDraw::IsVisible()) return;
    DrawControlLine(Points());
    for (int i = 0; i <= Segments; ++i) DebugDraw::Line(GetPoint(i * Step), GetPoint((i + 1) * Step), Color::Yellow);
}
