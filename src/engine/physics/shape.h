#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>

// Where a swept circle first touches a shape.
struct ShapeHit {
    float distance = 0;
    Vec2 point{};
    Vec2 normal{};
    // The circle touched the shape before it moved at all.
    bool atStart = false;
    // Not just its rim but its centre began within the shape.
    bool fromInside = false;
};

// A convex outline in the plane: a point, a segment or a four-sided polygon, grown by a radius. That covers circles,
// capsules and boxes with one set of tests.
struct Shape {
    // The point of the outline nearest to some other point, and how far out that one lies (negative: within).
    struct Nearest {
        Vec2 point;
        Vec2 normal;
        float distance;
    };

    static Shape Circle(Vec2 center, float radius);
    // `right` is the unit direction of the shape's own x axis.
    static Shape Box(Vec2 center, Vec2 size, Vec2 right = {1, 0});
    // Lies along the longer side of `size`, with fully rounded ends.
    static Shape Capsule(Vec2 center, Vec2 size, Vec2 right = {1, 0});

    Shape Moved(Vec2 by) const;
    Vec2 Center() const;
    Vec2 Min() const;
    Vec2 Max() const;

    Nearest NearestTo(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    // Moves a circle (a ray, with radius 0) from `origin` along the unit `direction`.
    std::optional<ShapeHit> Sweep(Vec2 origin, float circleRadius, Vec2 direction, float length) const;

    bool operator==(const Shape&) const = default;

    std::array<Vec2, 4> points{};  // counter-clockwise
    int count = 1;
    float radius = 0;
};
