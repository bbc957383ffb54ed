/*
 * Builds rotations from directions and finds points and distances along rays and segments. Much of
 * it relies on a ray's direction having unit length, which the ray's constructor sees to, so that
 * a dot product is directly a distance. Divisions that may meet a zero go through a fallback that
 * leaves the result at the ray's origin.
 */
#include "utils/engine/geometry/ray.h"

#include <glm/gtc/quaternion.hpp>

#include "utils/math/qev_math.h"
#include "utils/math/qev_random.h"

using Qev::Math::SafeDivision;

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` their cross product vanishes, so another axis stands in:
    // world z, or world y if `forward` is itself close to z.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

namespace RayExtensions {

// The distance may be negative, so the crossing can lie behind the origin. From height 10 straight
// down to height 4 it is -6 / -1 = 6.
Vec3 GetWithY(const Ray& ray, float y) { return ray.GetPoint(SafeDivision(y - ray.origin.y, ray.direction.y, 0)); }

Vec3 GetWithZ(const Ray& ray, float z) { return ray.GetPoint(SafeDivision(z - ray.origin.z, ray.direction.z, 0)); }

Vec3 GetWithYonlyFoward(const Ray& ray, float y, float maxDist) {
    // Equal signs mean that the ray heads toward that height. Such a crossing is returned however
    // far it is; `maxDist` matters only below.
    if (!Approximately(ray.direction.y, 0) && Sign(ray.direction.y) == Sign(y - ray.origin.y)) return GetWithY(ray, y);
    const Vec3 level(ray.direction.x, 0, ray.direction.z);
    return ray.origin + level * SafeDivision(maxDist, Length(level), 0);
}

Ray RandomDeviation(const Ray& ray, float maxDeviation) {
    constexpr float kVerticalShare = 0.2f;
    const float amount = QevRandom::Value();
    const float angle = QevRandom::Value() * 360;
    const Vec2 side = DirectionAt(angle);
    const float deviation = maxDeviation / 2 * amount * (std::abs(side.x) + std::abs(side.y * kVerticalShare));
    // Read from the right: tilt +z by the deviation, roll that tilt round to the random angle,
    // then turn the whole to the ray's direction. A `maxDeviation` of 10 allows 5 degrees straight
    // sideways and 1 straight up or down.
    const Quat rotation = LookRotation(ray.direction) * AngleAxis(angle, {0, 0, 1}) * AngleAxis(deviation, {0, 1, 0});
    return {ray.origin, rotation * Vec3(0, 0, 1)};
}

}  // namespace RayExtensions

namespace Algorithm {

float DistanceToRay(const Ray& ray, Vec3 point) { return Length(glm::cross(ray.direction, point - ray.origin)); }

float DistanceToRay(Vec3 rayOrigin, Vec3 rayDir, Vec3 point) { return DistanceToRay(Ray(rayOrigin, rayDir), point); }

Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    Vec3 direction = lineEnd - lineStart;
    const float length = Length(direction);
    if (length > 1e-6f) direction /= length;
    // The clamp keeps the point between the ends. On a segment from x = 0 to 4, a point at x = 6
    // gives 4.
    return lineStart + direction * Clamp(Dot(point - lineStart, direction), 0, length);
}

float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return Distance(ProjectPointLine(point, lineStart, lineEnd), point);
}

}  // namespace Algorithm
