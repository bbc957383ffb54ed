/*
 * Draws wireframe shapes out of single debug lines and keeps nothing between calls. Most shapes
 * take a forward direction and turn it round `up`, which therefore acts as the normal of the
 * drawing plane. The shorter overloads fill in defaults and pass on to the fullest one, so a
 * change to a circle or a travel arrow belongs there. Cone angles and circle steps are in radians,
 * while the angle of TravelArrow is in degrees.
 */
#include "utils/debug/debug_utils.h"

#include <array>
#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/ui/rect_transform.h"

namespace DebugUtils {
namespace {

using DebugDraw::Line;

constexpr Vec3 kRight(1, 0, 0);
constexpr Vec3 kUp(0, 1, 0);
constexpr Vec3 kForward(0, 0, 1);
constexpr float kFullTurn = 2 * Pi;

// Takes degrees, so callers that hold radians multiply by RadToDeg first.
Vec3 Turned(Vec3 v, float degrees, Vec3 axis) { return AngleAxis(degrees, axis) * v; }

// A step that does not advance would draw for ever.
float UsableStep(float step) { return step > 1e-4f ? step : K_DEFAULT_ANGLE_PRECISION; }

// Draws the two edges of a cone and gives them, from the apex.
std::array<Vec3, 2> DrawEdges(Vec3 apex, Vec3 forward, Vec3 up, float angle, float distance, Color color) {
    const Vec3 middle = Normalized(forward) * distance;
    // `angle` is the whole opening, half to each side: Pi / 2 gives edges at -45 and +45 degrees.
    // The negative side comes first, and Cone relies on that order to sweep from it.
    const std::array edges{Turned(middle, -angle / 2 * RadToDeg, up), Turned(middle, angle / 2 * RadToDeg, up)};
    for (const Vec3& edge : edges) Line(apex, apex + edge, color);
    return edges;
}

}  // namespace

void Polygon(std::span<const Vec3> positions) { Polygon(Color::Green, positions); }

void Polygon(Color color, std::span<const Vec3> positions) {
    // Checked first because front() and back() are undefined for an empty span.
    if (positions.empty()) throw std::out_of_range("A polygon needs a position");
    for (size_t i = 1; i < positions.size(); ++i) Line(positions[i - 1], positions[i], color);
    // Closes the outline: three positions give 0-1, 1-2 and then 0-2.
    Line(positions.front(), positions.back(), color);
}

void Rect(const RectTransform& rect, Color color) {
    // The global qualifier is needed because the function Rect hides the type of that name here.
    const ::Rect local = rect.LocalRect();
    const Vec2 across(local.width, 0);
    const auto world = [&rect](Vec2 corner) { return rect.Owner().TransformPoint(ToVec3(corner)); };
    // The corners run round the edge so that the outline does not cross itself. A 4 by 2 rectangle
    // from (0, 0) gives (0, 0), (4, 0), (4, 2), (0, 2).
    Polygon(color, std::array{world(local.Min()), world(local.Min() + across), world(local.Max()),
                              world(local.Max() - across)});
}

void Circle(Vec3 centre, float radius, Color color, float step) { CircleTime(centre, radius, color, step, 0); }

void Circle(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide, float step) {
    CircleTime(centre, forward, up, radius, color, forwardGuide, step, 0);
}

// The fourth argument is a time here, whereas Circle takes a step in that place.
void CircleTime(Vec3 centre, float radius, Color color, float time) {
    CircleTime(centre, radius, color, K_DEFAULT_ANGLE_PRECISION, time);
}

void CircleTime(Vec3 centre, float radius, Color color, float step, float time) {
    CircleTime(centre, kForward, kUp, radius, color, false, step, time);
}

void CircleTime(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide, float time) {
    CircleTime(centre, forward, up, radius, color, forwardGuide, K_DEFAULT_ANGLE_PRECISION, time);
}

// The ring is centred on `centre` only when `up` is perpendicular to `forward`; otherwise the
// spokes sweep out a cone and the ring is smaller and shifted along `up`.
void CircleTime(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, bool forwardGuide, float step,
                float time) {
    step = UsableStep(step);
    Vec3 spoke = Normalized(forward) * radius;
    if (forwardGuide) Line(centre, centre + spoke, color, time);
    // The last chord may run past the start, which closes the ring for steps that do not divide a
    // full turn. A step of 1 draws seven chords and ends at 7 radians, beyond 6.28.
    for (float swept = 0; swept <= kFullTurn; swept += step) {
        const Vec3 next = Turned(spoke, step * RadToDeg, up);
        Line(centre + spoke, centre + next, color, time);
        spoke = next;
    }
}

void Elipse(Vec3 centre, Vec3 forward, Vec3 up, float a, float b, Color color, Vec3 scale, bool forwardGuide,
            float step) {
    constexpr float kJustOverFullTurn = 6.2834992f;  // So that rounding cannot leave the last gap open.
    const Vec3 direction = Normalized(forward);
    if (forwardGuide) Line(centre, centre + direction * a, color);
    // The point at angle 0, so the loop's first line has practically no length.
    Vec3 previous = scale * direction * a;
    for (float angle = 0; angle <= kJustOverFullTurn; angle += UsableStep(step)) {
        // The polar form of an ellipse about its centre, with `a` along `forward` and `b` across
        // it. For a = 2 and b = 1 the radius is 2 at angle 0 and 1 at a quarter turn.
        const float radius = a * b / std::hypot(a * std::sin(angle), b * std::cos(angle));
        // The scale is applied after the turn, so it stretches along the world axes and not along
        // the ellipse's own.
        const Vec3 current = scale * Turned(direction * radius, angle * RadToDeg, up);
        Line(centre + previous, centre + current, color);
        previous = current;
    }
}

void FakeSphere(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color) {
    const Quat view = Camera::Main()->Owner().Rotation();
    // The camera's viewing direction serves as the axis, so this ring is seen face on and stands
    // for the sphere's outline. The second ring shows the given orientation and stays blue
    // whatever `color` is.
    Circle(centre, view * kRight, view * kForward, radius, color);
    Circle(centre, forward, up, radius, Color::Blue);
}

void Cone(Vec3 apex, Vec3 forward, Vec3 up, float angle, float distance, Color color) {
    const auto [left, right] = DrawEdges(apex, forward, up, angle, distance, color);
    Vec3 last = left;
    // Starts one step in, as `left` is already the first point, and stops short of the far edge.
    // The cap keeps a larger angle from going round more than once.
    for (float swept = K_DEFAULT_ANGLE_PRECISION; swept < std::min(angle, kFullTurn);
         swept += K_DEFAULT_ANGLE_PRECISION) {
        const Vec3 next = Turned(left, swept * RadToDeg, up);
        Line(apex + last, apex + next, color);
        last = next;
    }
    // Draws the remainder of the arc. If the angle is two and a half steps, the loop covers two
    // and this line the last half; at angle 0 both edges coincide and nothing is added.
    if (Distance(last, right) > 1e-5f) Line(apex + last, apex + right, color);
}

void Triangle(Vec3 apex, Vec3 forward, Vec3 up, float angle, float distance, Color color) {
    const auto [left, right] = DrawEdges(apex, forward, up, angle, distance, color);
    Line(apex + left, apex + right, color);
}

// Opens downwards from the apex with two pairs of edges, one spread along X and the other along Z.
// Each closing line joins an end of one pair to an end of the other, so the four make the base.
void Diamond(Vec3 apex, float angle, float distance, Color color) {
    const auto [west, east] = DrawEdges(apex, -kUp, kForward, angle, distance, color);
    const auto [north, south] = DrawEdges(apex, -kUp, kRight, angle, distance, color);
    Line(apex + west, apex + north, color);
    Line(apex + east, apex + south, color);
    Line(apex + east, apex + north, color);
    Line(apex + south, apex + west, color);
}

void X(Vec3 centre, float radius, Color color, float time) { X(centre, kForward, kUp, radius, color, time); }

void X(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, float time) {
    // Angles 180 degrees apart give opposite points, so each stroke passes through the centre and
    // is twice `radius` long.
    const auto at = [&](float degrees) { return centre + Turned(Normalized(forward) * radius, degrees, up); };
    Line(at(45), at(225), color, time);
    Line(at(315), at(135), color, time);
}

void Arrow(Vec3 centre, Vec3 forward, Vec3 up, float radius, Color color, float duration) {
    // 0 degrees is the tip, `radius` ahead of the centre. The barbs reach back to the points level
    // with the centre, and the shaft runs through it to 180.
    const auto at = [&](float degrees) { return centre + Turned(Normalized(forward) * radius, degrees, up); };
    Line(at(90), at(0), color, duration);
    Line(at(0), at(270), color, duration);
    Line(at(0), at(180), color, duration);
}

void DistanceMeasure(Vec3 a, Vec3 b, Vec3 up, Color color, float radius) {
    // Half the length goes to each side, so a `radius` of 1 gives ticks 1 long in all. The points
    // must differ and `up` must not be parallel to the line, or the cross product has no direction
    // to normalise.
    const Vec3 tick = Normalized(glm::cross(b - a, up)) * (radius / 2);
    Line(a, b, color);
    for (const Vec3& end : {a, b}) Line(end + tick, end - tick, color);
}

void TravelArrow(Vec3 origin, Vec3 destination, float tipScale, Color color, float time) {
    TravelArrow(origin, destination, kUp, tipScale, color, 30, time);
}

void TravelArrow(Vec3 origin, Vec3 destination, Vec3 up, float tipScale, Color color, float angle, float time) {
    TravelArrow(origin, destination, up, tipScale, color, color, angle, time);
}

void TravelArrow(Vec3 origin, Vec3 destination, Vec3 up, float tipScale, Color color, Color tipColor, float angle,
                 float time) {
    const Vec3 tip = Normalized(destination - origin) * tipScale;
    Line(origin, destination, color, time);
    // The tip vector points along the travel, so turning it by about 180 degrees lays the barbs
    // back from the destination: an angle of 30 gives 150 and 210. `tipScale` is the length of a
    // barb.
    for (const float turn : {180 - angle, 180 + angle})
        Line(destination, destination + Turned(tip, turn, up), tipColor, time);
}

}  // namespace DebugUtils
