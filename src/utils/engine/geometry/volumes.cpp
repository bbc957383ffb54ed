/*
 * Turns a capsule component into world-space measurements and finds the nearest point of the
 * solid. The nearest point is worked out from the segment between the cap centres and the radius,
 * so both functions share one reading of scale and position.
 */
#include "utils/engine/geometry/volumes.h"

#include "engine/reflection/describe.h"
#include "utils/engine/geometry/ray.h"

REGISTER_TYPE(BoxVolume) {
    FIELD(_size);
    FIELD(_center);
}

REGISTER_TYPE(CapsuleVolume) {
    FIELD(_center);
    FIELD(_radius);
    FIELD(_height);
}

namespace ColliderExtensions {

void GetCapsulePoints(const CapsuleVolume& target, Vec3& bot, Vec3& top, float& radius) {
    const Vec3 scale = target.Owner().WorldScale();
    const Vec3 centre = target.Owner().Position() + target.Center();
    radius = target.Radius() * std::max(scale.x, scale.z);
    // The radius comes off because the height includes the caps: the default 2 by 0.5 puts the cap
    // centres 0.5 from the middle. The floor of 0 turns a capsule wider than it is tall into a
    // sphere.
    const Vec3 half(0, std::max(scale.y * target.Height() / 2 - radius, 0.f), 0);
    bot = centre - half;
    top = centre + half;
}

Vec3 SafeClosestPoint(const CapsuleVolume& target, Vec3 point) {
    Vec3 bot, top;
    float radius = 0;
    GetCapsulePoints(target, bot, top, radius);
    const Vec3 onAxis = VectorExtensions::OnLineSegment(point, bot, top);
    const float distance = Distance(point, onAxis);
    return distance > radius ? onAxis + (point - onAxis) * (radius / distance) : point;
}

}  // namespace ColliderExtensions
