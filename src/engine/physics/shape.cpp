/*
 * Describes circles, capsules and boxes as one, two or four core points with a radius around them,
 * and measures, overlaps and sweeps them. The factories choose the simplest form, so that no side
 * gets too short for the later math. NearestTo gives a signed distance, negative inside, on which
 * overlaps with circles and the start of a sweep rest. Directions passed in must be of length 1,
 * and the corners of a box run counterclockwise, or the outward normals would point inwards.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sides shorter than this are treated as no sides: Box2D cannot make a polygon of them.
constexpr float Thinnest = 0.02f;
// A point this close under a surface still counts as lying on it, so a ray may start from an earlier hit.
constexpr float Skin = 0.001f;

// The side turned clockwise by a quarter: a bottom side from (0, 0) to (1, 0) gives (0, -1).
Vec2 OutwardNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

// The ends must differ, as the squared length is a divisor. Clamping to 0 and 1 keeps the result
// between them.
Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    return from + along * std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f);
}

Shape Segment(Vec2 center, Vec2 half, float radius) {
    return {.points = {center - half, center + half}, .count = 2, .radius = radius};
}

// The proxy keeps a pointer to the points instead of copying them, so the caller supplies the
// storage and must keep it alive as long as the proxy.
b2DistanceProxy MakeProxy(const Shape& shape, std::array<b2Vec2, 4>& storage) {
    for (int i = 0; i < shape.count; ++i) storage[i] = {shape.points[i].x, shape.points[i].y};
    b2DistanceProxy proxy;
    proxy.Set(storage.data(), shape.count, shape.radius);
    return proxy;
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) { return {.points = {center}, .count = 1, .radius = std::abs(radius)}; }

Shape Shape::Box(Vec2 center, Vec2 size, Vec2 right) {
    size = glm::abs(size);
    // A box of 4 by 0.01 becomes a capsule of radius 0.005 that is still 4 long.
    if (std::min(size.x, size.y) < Thinnest) return Capsule(center, size, right);
    const Vec2 x = right * (size.x / 2);
    const Vec2 y = Vec2(-right.y, right.x) * (size.y / 2);
    return {.points = {center - x - y, center + x - y, center + x + y, center - x + y}, .count = 4};
}

Shape Shape::Capsule(Vec2 center, Vec2 size, Vec2 right) {
    size = glm::abs(size);
    const float radius = std::min(size.x, size.y) / 2;
    const float length = std::abs(size.x - size.y);
    if (length < Thinnest) return Circle(center, radius);
    // A size of 2 by 6 gives radius 1 and a core line of length 4 along the y side, 6 in all with
    // the round ends.
    const Vec2 axis = size.x > size.y ? right : Vec2(-right.y, right.x);
    return Segment(center, axis * (length / 2), radius);
}

Shape Shape::Moved(Vec2 by) const {
    Shape moved = *this;
    for (int i = 0; i < count; ++i) moved.points[i] += by;
    return moved;
}

// The middle of two opposite points: a circle's point with itself, a capsule's two ends, or
// corners 0 and 2 of a box.
Vec2 Shape::Center() const { return (points[0] + points[count / 2]) / 2.0f; }

Vec2 Shape::Min() const {
    Vec2 low = points[0];
    for (int i = 1; i < count; ++i) low = glm::min(low, points[i]);
    return low - radius;
}

Vec2 Shape::Max() const {
    Vec2 high = points[0];
    for (int i = 1; i < count; ++i) high = glm::max(high, points[i]);
    return high + radius;
}

Shape::Nearest Shape::NearestTo(Vec2 point) const {
    Vec2 core = points[0];
    if (count == 2) {
        core = NearestOnSegment(points[0], points[1], point);
    } else if (count == 4) {
        // The side that the point lies farthest beyond holds its nearest point, as the corners are right angles.
        int side = 0;
        Vec2 normal{};
        float beyond = -std::numeric_limits<float>::infinity();
        for (int i = 0; i < 4; ++i) {
            const Vec2 outward = OutwardNormal(points[i], points[(i + 1) % 4]);
            if (const float distance = Dot(point - points[i], outward); distance > beyond) {
                side = i;
                normal = outward;
                beyond = distance;
            }
        }
        // Inside the box or on its surface the nearest side gives the normal, since a direction
        // from the surface to the point would be reversed or zero. For a box of 2 by 2 around the
        // origin, (0.9, 0) gives the point (1, 0) and distance -0.1.
        if (beyond <= Skin) return {point + normal * (radius - beyond), normal, beyond - radius};
        core = NearestOnSegment(points[side], points[(side + 1) % 4], point);
    }
    const float distance = Distance(point, core);
    // A point exactly on the core has no direction away from it, so up is chosen to avoid dividing
    // by zero.
    const Vec2 normal = distance > 0 ? (point - core) / distance : Vec2(0, 1);
    return {core + normal * radius, normal, distance - radius};
}

bool Shape::Overlaps(const Shape& other) const {
    if (other.count == 1) return NearestTo(other.points[0]).distance <= other.radius;
    // Swapping puts the circle on the other side, where the line above answers, so this goes only
    // one call deep.
    if (count == 1) return other.Overlaps(*this);

    std::array<b2Vec2, 4> mine, theirs;
    b2DistanceInput input;
    input.proxyA = MakeProxy(*this, mine);
    input.proxyB = MakeProxy(other, theirs);
    // The points are already in world space, so neither proxy needs a transform.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= Skin;
}

std::optional<ShapeHit> Shape::Sweep(Vec2 origin, float circleRadius, Vec2 direction, float length) const {
    const Nearest start = NearestTo(origin);
    // A start deeper than the skin counts as inside and gets a normal against the direction of
    // travel. One within the skin falls through to the next test and gets the surface's own
    // normal.
    if (start.distance < -Skin) {
        const Vec2 normal = length > 0 ? -direction : start.normal;
        return ShapeHit{.point = origin, .normal = normal, .atStart = true, .fromInside = true};
    }
    if (start.distance <= circleRadius) return ShapeHit{.point = start.point, .normal = start.normal, .atStart = true};
    // The nearest point is out of reach in whatever direction the cast goes. With length 0, one of
    // the returns up to here decides.
    if (start.distance - circleRadius > length) return std::nullopt;

    // The same as a ray against this shape grown by the circle: its sides pushed out, and a disc on each corner.
    const float reach = radius + circleRadius;
    std::optional<ShapeHit> first;
    const auto offer = [&](float distance, Vec2 normal) {
        // A start within the skin can give a slightly negative distance, which becomes 0. The
        // contact point lies one circle radius back from the circle's center at the hit.
        distance = std::max(distance, 0.0f);
        if (distance <= length && (!first || distance < first->distance))
            first = ShapeHit{distance, origin + direction * distance - normal * circleRadius, normal};
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 from = points[i];
        const Vec2 offset = origin - from;
        // `ahead` is how far along the ray the corner's center is passed; behind the start there
        // is nothing to hit. With reach 0 the corner has no disc, and the normal would divide by
        // zero.
        if (const float ahead = -Dot(offset, direction); ahead > 0 && reach > 0) {
            const Vec2 aside = offset + direction * ahead;
            if (const float halfChord2 = reach * reach - Dot(aside, aside); halfChord2 >= 0) {
                // Half the ray's way through the disc, taken off to get the entry. With reach 1
                // and a center straight ahead at 5, the hit is at 4.
                const float halfChord = std::sqrt(halfChord2);
                offer(ahead - halfChord, (aside - direction * halfChord) / reach);
            }
        }
        if (count == 1) break;
        // For a capsule this runs along the core line and back, which gives its two long sides
        // with opposite normals.
        const Vec2 side = points[(i + 1) % count] - from;
        const Vec2 normal = OutwardNormal(from, from + side);
        const float gap = Dot(offset, normal) - reach;
        const float closing = -Dot(direction, normal);
        // A side that the ray runs along or away from, or already starts behind, cannot be where
        // it enters. This also keeps the divisor above zero.
        if (closing <= 0 || gap < -Skin) continue;
        // Both this and its limit are scaled by the side's length, which saves a root. A hit
        // beyond the ends is left to the corner discs.
        const float along = Dot(offset + direction * (gap / closing), side);
        if (along >= 0 && along <= Dot(side, side)) offer(gap / closing, normal);
    }
    return first;
}
