#pragma once

#include <cfloat>
#include <glm/fwd.hpp>

#include "utils/engine/geometry/ray.h"

class Camera;

// Lines, segments and angles in the plane, and sizes on the screen. A line of no length counts as its one point.
namespace Qev::Physics2DUtils {

using ::Cross;
// Whether going from p through q to r turns left, or not at all.
bool CCW(Vec2 p, Vec2 q, Vec2 r);
bool Collinear(Vec2 p, Vec2 q, Vec2 r);
// The angle at o between a and b, in radians; 0 when either lies at o.
float Angle(Vec2 a, Vec2 o, Vec2 b);

// The distance from p to the endless line through a and b; `hitPoint` becomes the nearest point on it. `projA` is
// Dot(p - a, b - a), for callers who have it already.
float DistanceToLine(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint, float projA, float projB);
float DistanceToLine(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint);
float DistanceToLine(Vec2 p, const Ray2D& ray, Vec2& hitPoint);
float DistanceToLine(const Ray& ray, Vec3 point, Vec3& projectedPoint);
float DistanceToLine(const Ray& ray, Vec3 point);
// The same for the segment from a to b, and for the first `range` of a ray.
float DistanceToPoint(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint);
float DistanceToPoint(Vec2 p, const Ray2D& ray, Vec2& hitPoint, float range = FLT_MAX);

// Lines of opposite directions are not parallel by this test.
bool AreParellel(Vec2 l1a, Vec2 l1b, Vec2 l2a, Vec2 l2b);
// The k for which l1b = k * l1a, given that they are collinear; 0 when l1a is zero.
float FindScale(Vec2 l1a, Vec2 l1b);
// Where two endless lines cross. For parallel ones it is false, and `hitPoint` is l1a.
bool Intersects(Vec2 l1a, Vec2 l1b, Vec2 l2a, Vec2 l2b, Vec2& hitPoint);

// How many pixels long four radii of a sphere are on the screen.
void GetProjectedRadiusSizes(const Camera& cam, Vec3 worldPos, float radius, float& right, float& up, float& left, float& down);
float GetProjectedRadiusMaxSize(const Camera& cam, Vec3 worldPos, float radius);
float GetProjectedRadiusMinSize(const Camera& cam, Vec3 worldPos, float radius);
float GetProjectedRadiusAverageSize(const Camera& cam, Vec3 worldPos, float radius);
// Projects a point through a matrix into the camera's pixels.
Vec2 Test(const Camera& cam, const glm::mat4& mat, Vec3 pos);

}  // namespace Qev::Physics2DUtils
