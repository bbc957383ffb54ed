/*
 * Answers questions of plane geometry with dot and cross products, and measures how large a sphere
 * looks on the screen. The 2D line overloads reduce to one that takes a ready projection, and the
 * segment test calls that same one once it knows the foot lies between the ends. Nothing is kept
 * between calls; results beyond the return value go out through reference parameters. The largest,
 * smallest and average radius are all taken from the same four projected radii.
 */
#include "utils/engine/geometry/physics_2d_utils.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <numeric>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "utils/math/qev_math.h"

namespace Qev::Physics2DUtils {
namespace {

bool IsAtMostZero(float value) { return value < 0 || Approximately(value, 0); }

std::array<float, 4> ProjectedRadii(const Camera& cam, Vec3 worldPos, float radius) {
    std::array<float, 4> sizes{};
    GetProjectedRadiusSizes(cam, worldPos, radius, sizes[0], sizes[1], sizes[2], sizes[3]);
    return sizes;
}

}  // namespace

// The comparison is strict, so three points in a line give false.
bool CCW(Vec2 p, Vec2 q, Vec2 r) { return Cross(q - p, r - p) > 0; }

bool Collinear(Vec2 p, Vec2 q, Vec2 r) { return Approximately(Cross(q - p, r - p), 0); }

float Angle(Vec2 a, Vec2 o, Vec2 b) {
    const float cosine = Math::SafeDivision(Dot(a - o, b - o), std::sqrt(SqrLength(a - o) * SqrLength(b - o)), 1);
    // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN.
    return std::acos(Clamp(cosine, -1, 1));
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint, float projA, float /*projB*/) {
    // The quotient is the fraction of the way from a to b. For a = (0, 0), b = (4, 0) and p = (1,
    // 3) it is 4 / 16, so the hit is (1, 0) at distance 3. When a and b coincide the fallback of 0
    // leaves a itself.
    hitPoint = a + (b - a) * Math::SafeDivision(projA, SqrLength(b - a), 0);
    return Distance(p, hitPoint);
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint) {
    return DistanceToLine(p, a, b, hitPoint, Dot(p - a, b - a), 0);
}

float DistanceToLine(Vec2 p, const Ray2D& ray, Vec2& hitPoint) {
    return DistanceToLine(p, ray.origin, ray.GetPoint(1), hitPoint);
}

float DistanceToLine(const Ray& ray, Vec3 point, Vec3& projectedPoint) {
    // The dot product is a distance along the ray because the direction has unit length. It may be
    // negative, which puts the point behind the origin.
    projectedPoint = ray.GetPoint(Dot(point - ray.origin, ray.direction));
    return DistanceToLine(ray, point);
}

float DistanceToLine(const Ray& ray, Vec3 point) { return Algorithm::DistanceToRay(ray, point); }

float DistanceToPoint(Vec2 p, Vec2 a, Vec2 b, Vec2& hitPoint) {
    const float projA = Dot(p - a, b - a);
    const float projB = Dot(p - b, a - b);
    // Both projections are positive only when the foot of the perpendicular falls strictly between
    // the ends. Otherwise the nearer end is the answer, and a segment of no length ends up at a.
    if (!IsAtMostZero(projA) && !IsAtMostZero(projB)) return DistanceToLine(p, a, b, hitPoint, projA, projB);
    hitPoint = IsAtMostZero(projA) ? a : b;
    return Distance(p, hitPoint);
}

float DistanceToPoint(Vec2 p, const Ray2D& ray, Vec2& hitPoint, float range) {
    hitPoint = ray.GetPoint(Clamp(Dot(p - ray.origin, ray.direction), 0, range));
    return Distance(p, hitPoint);
}

bool AreParellel(Vec2 l1a, Vec2 l1b, Vec2 l2a, Vec2 l2b) {
    const Vec2 first = Normalized(l1b - l1a);
    const Vec2 second = Normalized(l2b - l2a);
    return Approximately(first.x, second.x) && Approximately(first.y, second.y);
}

// The y components decide only when l1a.x is about zero: (0, 2) and (0, 6) give 3.
float FindScale(Vec2 l1a, Vec2 l1b) { return Approximately(l1a.x, 0) ? Math::SafeDivision(l1b.y, l1a.y, 0) : l1b.x / l1a.x; }

bool Intersects(Vec2 l1a, Vec2 l1b, Vec2 l2a, Vec2 l2b, Vec2& hitPoint) {
    hitPoint = l1a;
    const float determinant = Cross(l1b - l1a, l2b - l2a);
    if (Approximately(determinant, 0)) return false;
    // The factor is the position along the first line, and it is not limited to 0..1, so the
    // crossing may lie outside the given points. For (0, 0)-(2, 0) and (1, -1)-(1, 1) it is 2 / 4,
    // which gives (1, 0).
    hitPoint += (l1b - l1a) * (Cross(l2a - l1a, l2b - l2a) / determinant);
    return true;
}

void GetProjectedRadiusSizes(const Camera& cam, Vec3 worldPos, float radius, float& right, float& up, float& left, float& down) {
    const Vec3 cameraUp = cam.Owner().Up();
    const Vec3 cameraRight = cam.Owner().Right();
    const Vec3 forward = glm::cross(cameraRight, cameraUp);
    const Vec2 centre = ToVec2(cam.WorldToScreenPoint(worldPos));
    // The offset is perpendicular to the viewing axis, so each sample point has the same depth as
    // the centre.
    const auto across = [&](Vec3 side) {
        return Distance(ToVec2(cam.WorldToScreenPoint(worldPos + glm::cross(forward, side) * radius)), centre);
    };
    up = across(cameraUp);
    down = across(-cameraUp);
    right = across(cameraRight);
    left = across(-cameraRight);
}

float GetProjectedRadiusMaxSize(const Camera& cam, Vec3 worldPos, float radius) {
    return std::ranges::max(ProjectedRadii(cam, worldPos, radius));
}

float GetProjectedRadiusMinSize(const Camera& cam, Vec3 worldPos, float radius) {
    return std::ranges::min(ProjectedRadii(cam, worldPos, radius));
}

float GetProjectedRadiusAverageSize(const Camera& cam, Vec3 worldPos, float radius) {
    const std::array<float, 4> sizes = ProjectedRadii(cam, worldPos, radius);
    return std::accumulate(sizes.begin(), sizes.end(), 0.f) / 4;
}

// Every camera covers the whole screen.
Vec2 Test(const Camera& /*cam*/, const glm::mat4& mat, Vec3 pos) {
    const Vec4 clip = mat * Vec4(pos, 1);
    // Dividing by w gives -1..1 across the view, which is then moved to 0..1 and scaled to pixels:
    // a clip position of (0, 0) lands in the middle of the screen.
    return (Vec2(clip.x, clip.y) / clip.w + 1.f) / 2.f * Vec2(Screen::Size());
}

}  // namespace Qev::Physics2DUtils
