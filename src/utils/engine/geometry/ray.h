#pragma once

#include "engine/core/math.h"

// A half-line. Its direction has unit length (or none).
template <class Vector>
struct BasicRay {
    BasicRay(Vector from, Vector toward) : origin(from), direction(Normalized(toward)) {}
    Vector GetPoint(float distance) const { return origin + direction * distance; }

    Vector origin;
    Vector direction;
};

using Ray = BasicRay<Vec3>;
using Ray2D = BasicRay<Vec2>;

// The rotation that turns +z along `forward`, and +y as near to `up` as that allows. The identity for no direction.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

namespace RayExtensions {

// Where the ray's line crosses that height or depth; its origin when it runs parallel.
Vec3 GetWithY(const Ray& ray, float y);
Vec3 GetWithZ(const Ray& ray, float z);
// The crossing if it lies ahead; otherwise the point `maxDist` ahead at the origin's own height.
Vec3 GetWithYonlyFoward(const Ray& ray, float y, float maxDist);
// Strays by up to about half of `maxDeviation` degrees sideways, and by a fifth of that up or down.
Ray RandomDeviation(const Ray& ray, float maxDeviation);

}  // namespace RayExtensions

namespace Algorithm {

// To the ray's whole line, behind the origin too.
float DistanceToRay(const Ray& ray, Vec3 point);
float DistanceToRay(Vec3 rayOrigin, Vec3 rayDir, Vec3 point);
// The point of the segment nearest to `point`, and the distance to it.
Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

}  // namespace Algorithm

namespace VectorExtensions {

inline Vec3 OnLineSegment(Vec3 point, Vec3 from, Vec3 to) { return Algorithm::ProjectPointLine(point, from, to); }

}  // namespace VectorExtensions

namespace QevEngineExtensions {

inline Vec2 IgnoreY(Vec3 v) { return {v.x, v.z}; }

}  // namespace QevEngineExtensions
