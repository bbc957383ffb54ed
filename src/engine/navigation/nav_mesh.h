#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;
struct Shape;

// A point on a navigation mesh.
struct NavPoint {
    Vec2 position{};
    std::uint32_t polygon = 0;
};

// The ground that walkers can stand on within a rectangle, as Recast polygons that Detour searches.
class NavMesh {
public:
    // Leaves out everything within `clearance` of an obstacle.
    NavMesh(Vec2 min, Vec2 max, std::span<const Shape> obstacles, float clearance);
    ~NavMesh();

    // The point of the mesh nearest to `point`, if there is one within `reach`.
    std::optional<NavPoint> Nearest(Vec2 point, float reach) const;
    bool Connects(const NavPoint& from, const NavPoint& to) const;

private:
    friend class NavRoute;

    int FindPolygons(const NavPoint& from, const NavPoint& to, std::span<std::uint32_t> polygons) const;

    std::unique_ptr<dtNavMesh> _mesh;  // empty when there is no ground at all
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
};

// One walker's place on a mesh and its way to a goal, kept up to date as both move.
class NavRoute {
public:
    // The next point to walk straight at, and the length of the way as far as it is looked ahead.
    struct Leg {
        Vec2 corner;
        float remaining;
    };

    NavRoute(std::shared_ptr<const NavMesh> mesh, const NavPoint& start);
    ~NavRoute();

    Vec2 Position() const;
    // Where the way ends: the wanted goal, or as near to it as the walker can get.
    Vec2 Goal() const;
    // Cheap when called every frame with a goal that drifts.
    void SetGoal(Vec2 wanted);
    Leg NextLeg();
    // Goes straight towards `point`, sliding along the mesh's edges.
    void MoveTo(Vec2 point);

private:
    void Plan(Vec2 wanted);

    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    Vec2 _wanted;
    Vec2 _plannedFor;
    Vec2 _plannedFrom;
};
