/*
 * Holds the longer math functions. The vector overloads share the templates StepTowards and
 * UnitOrZero, and the rotations are built from and read back into degrees.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {
constexpr float TooShort = 1e-5f;

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero prevents a division by zero when maxStep is negative. From (0, 0) to (3,
    // 4) with a step of 1, the distance is 5 and the result (0.6, 0.8).
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > TooShort ? v / length : V(0);
}
}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN needs its own test, because it would pass through Clamp unchanged.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn gives 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 ClampLength(Vec2 v, float max) { return SqrLength(v) > max * max ? Normalized(v) * max : v; }

Vec2 Rotated(Vec2 v, float angle) {
    const Vec2 turn = DirectionAt(angle);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    // A zero axis gives no rotation, as angleAxis needs a unit vector.
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(angle * DegToRad, unit);
}

Quat FromEuler(Vec3 angles) {
    const float half = angles.z * DegToRad / 2;
    const Quat inPlane(std::cos(half), 0, 0, std::sin(half));
    if (angles.x == 0 && angles.y == 0) return inPlane;
    // The rightmost factor acts first.
    return AngleAxis(angles.y, {0, 1, 0}) * AngleAxis(angles.x, {1, 0, 0}) * inPlane;
}

Vec3 ToEuler(Quat rotation) {
    // Indexed by column, then row.
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = -m[2][1];
    // Straight up or down, y and z turn about one axis, and y takes it all.
    const Vec3 radians = std::abs(sinX) < 0.99999f
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(Sign(sinX) * Pi / 2, std::atan2(-m[0][2], m[0][0]), 0);
    // -90 becomes 270, but a rounding error such as -0.00001 becomes 0.00001 and does not jump to
    // nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::abs(angle); };
    return {wrap(radians.x * RadToDeg), wrap(radians.y * RadToDeg), wrap(radians.z * RadToDeg)};
}
