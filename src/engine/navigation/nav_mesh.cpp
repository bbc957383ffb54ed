/*
 * Turns a rectangle and its obstacles into a navigation mesh and leads walkers over it. The
 * constructor marks blocked grid cells, has Recast make polygons of the free ones and hands these
 * to Detour as a single tile. A NavRoute keeps a Detour corridor on that mesh: SetGoal plans or
 * adjusts it, NextLeg reads the next corner from it, and MoveTo advances the walker along it. All
 * routes on a mesh share its query object, which keeps working state during a search, so their
 * calls must not run at the same time on several threads.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/physics/shape.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourPathCorridor.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr float CellSize = 0.125f;
constexpr float OutlineError = 1.1f;  // in cells
// A longer way is cut off here: the route then leads to the last polygon that fitted, and Connects
// says no.
constexpr int LongestPath = 256;      // in polygons
constexpr int SearchNodes = 1024;
// A goal or a walker that has moved this far since the last search may have a better way by now.
constexpr float GoalDrift = 0.5f;
constexpr float WalkerDrift = 2;

// Recast's ground is the x-z plane.
using Point = std::array<float, 3>;

// The plane's y becomes Recast's z, and the height is 0: (3, 5) turns into {3, 0, 5}.
Point ToRecast(Vec2 point) { return {point.x, 0, point.y}; }

Vec2 FromRecast(const float* point) { return {point[0], point[2]}; }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// Throws on a failed allocation, and otherwise frees the object by its own release function, even
// if a later Require throws.
template <class T>
auto Own(T* made, void (*release)(T*)) {
    Require(made != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// One entry per cell, row by row. A cell is blocked if its centre lies nearer than `clearance` to
// an obstacle.
std::vector<char> BlockedCells(Vec2 min, Vec2Int size, std::span<const Shape> obstacles, float clearance) {
    std::vector<char> blocked(size.x * size.y);
    for (const Shape& obstacle : obstacles) {
        // Only cells in the obstacle's bounds, widened by the clearance, are tested. Bounds from x
        // = 1 to 2 with clearance 0.3 and min 0 give cells 5 (0.7 / 0.125 = 5.6) to 18 (2.3 /
        // 0.125 = 18.4).
        const Vec2Int first = glm::max(Vec2Int((obstacle.Min() - clearance - min) / CellSize), 0);
        const Vec2Int last = glm::min(Vec2Int((obstacle.Max() + clearance - min) / CellSize), size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                char& cell = blocked[y * size.x + x];
                cell = cell || obstacle.NearestTo(min + Vec2(x + 0.5f, y + 0.5f) * CellSize).distance < clearance;
            }
        }
    }
    return blocked;
}

auto BuildPolygons(Vec2 min, Vec2Int size, const std::vector<char>& blocked) {
    rcContext context(false);
    const Vec2 max = min + Vec2(size) * CellSize;
    // The floor starts one cell below 0, so that the top of a span one cell high lies at height 0,
    // where ToRecast puts every point.
    const Point low{min.x, -CellSize, min.y}, high{max.x, 1, max.y};

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, size.x, size.y, low.data(), high.data(), CellSize, CellSize));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!blocked[y * size.x + x]) Require(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }

    const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 3, 1, *field, *ground));
    Require(rcBuildDistanceField(&context, *ground));
    // Needs the distance field built just before. Isolated patches of fewer than 4 cells are
    // dropped; regions under 400 cells are merged into neighbours where possible.
    Require(rcBuildRegions(&context, *ground, 0, 4, 400));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, OutlineError, 32, *outlines));
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the polygon mesh stays empty, which the constructor reads as no ground.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

}  // namespace

NavMesh::NavMesh(Vec2 min, Vec2 max, std::span<const Shape> obstacles, float clearance)
    : _query(std::make_unique<dtNavMeshQuery>()), _filter(std::make_unique<dtQueryFilter>()) {
    // Rounded up to whole cells, at least one each way: a width of 20.05 takes 161 cells, or
    // 20.125.
    const Vec2Int size = glm::max(Vec2Int(glm::ceil((max - min) / CellSize)), 1);
    const auto polygons = BuildPolygons(min, size, BlockedCells(min, size, obstacles, clearance));
    // Leaves _mesh null and the query without a mesh; Nearest checks for that and returns no
    // point.
    if (polygons->npolys == 0) return;
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with a flag
    // set, so searches would find nothing without this.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.walkableHeight = params.walkableClimb = 1;
    params.walkableRadius = clearance;
    params.cs = params.ch = CellSize;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    _mesh = std::make_unique<dtNavMesh>();
    // DT_TILE_FREE_DATA hands `data` over to the mesh, which frees it.
    Require(dtStatusSucceed(_mesh->init(data, dataSize, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_query->init(_mesh.get(), SearchNodes)));
}

NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vec2 point, float reach) const {
    // The sum is not finite if either coordinate is infinite or NaN, so one test covers both.
    if (!_mesh || !std::isfinite(point.x + point.y)) return std::nullopt;
    // Most points lie on or beside the mesh, and a narrow search looks at few polygons.
    for (float extent = std::min(reach, 0.5f);; extent = std::min(reach, extent * 4)) {
        // Half the width of the search box. A reach of 4 tries 0.5, then 2, then 4.
        const Point extents{extent, 1, extent};
        Point found{};
        dtPolyRef polygon = 0;
        _query->findNearestPoly(ToRecast(point).data(), extents.data(), _filter.get(), &polygon, found.data());
        // The box's corners lie farther off than `extent`, and a nearer point might be just
        // outside its sides. So a hit beyond `extent` is not accepted, and the search widens.
        if (polygon != 0 && Distance(FromRecast(found.data()), point) <= extent)
            return NavPoint{FromRecast(found.data()), polygon};
        if (extent >= reach) return std::nullopt;
    }
}

// Detour gives a partial way to an unreachable goal, so only the last polygon tells whether it
// arrived.
bool NavMesh::Connects(const NavPoint& from, const NavPoint& to) const {
    std::array<dtPolyRef, LongestPath> polygons;
    const int count = FindPolygons(from, to, polygons);
    return count > 0 && polygons[count - 1] == to.polygon;
}

int NavMesh::FindPolygons(const NavPoint& from, const NavPoint& to, std::span<std::uint32_t> polygons) const {
    int count = 0;
    _query->findPath(from.polygon, to.polygon, ToRecast(from.position).data(), ToRecast(to.position).data(),
                     _filter.get(), polygons.data(), &count, static_cast<int>(polygons.size()));
    return count;
}

NavRoute::NavRoute(std::shared_ptr<const NavMesh> mesh, const NavPoint& start)
    : _mesh(std::move(mesh)),
      _corridor(std::make_unique<dtPathCorridor>()),
      _wanted(start.position),
      _plannedFor(start.position),
      _plannedFrom(start.position) {
    // setCorridor takes only paths shorter than the corridor's capacity, so a full path needs one
    // place more.
    Require(_corridor->init(LongestPath + 1));
    _corridor->reset(start.polygon, ToRecast(start.position).data());
}

NavRoute::~NavRoute() = default;

Vec2 NavRoute::Position() const { return FromRecast(_corridor->getPos()); }

Vec2 NavRoute::Goal() const { return FromRecast(_corridor->getTarget()); }

// Drift is measured from the last plan, not the last call, so small steps add up. A goal planned
// at (5, 0) that moves to (5.3, 0) only shifts the corridor's end; at (5.6, 0) it is planned anew.
void NavRoute::SetGoal(Vec2 wanted) {
    if (!std::isfinite(wanted.x + wanted.y)) return;
    if (Distance(wanted, _plannedFor) > GoalDrift || Distance(Position(), _plannedFrom) > WalkerDrift)
        Plan(wanted);
    else if (wanted != _wanted)
        _corridor->moveTargetPosition(ToRecast(wanted).data(), _mesh->_query.get(), _mesh->_filter.get());
    _wanted = wanted;
}

void NavRoute::Plan(Vec2 wanted) {
    const NavPoint from{Position(), _corridor->getFirstPoly()};
    // Noted before the search, so that one that finds nothing is not repeated every frame; the old
    // corridor then stays.
    _plannedFor = wanted;
    _plannedFrom = from.position;
    // The walker's own place is on the mesh, so the nearest point is no farther from the goal than that.
    const NavPoint to = _mesh->Nearest(wanted, Distance(wanted, from.position) + 1).value_or(from);

    std::array<dtPolyRef, LongestPath> polygons;
    const int count = _mesh->FindPolygons(from, to, polygons);
    if (count == 0) return;
    Point goal = ToRecast(to.position);
    // The way stops short of the goal's polygon, so the goal becomes the nearest point on the last
    // polygon reached.
    if (polygons[count - 1] != to.polygon)
        _mesh->_query->closestPointOnPoly(polygons[count - 1], ToRecast(to.position).data(), goal.data(), nullptr);
    _corridor->setCorridor(goal.data(), polygons.data(), count);
    // A search over polygons can take a needless bend in open ground.
    _corridor->optimizePathVisibility(goal.data(), Distance(from.position, FromRecast(goal.data())) + 0.01f,
                                      _mesh->_query.get(), _mesh->_filter.get());
}

NavRoute::Leg NavRoute::NextLeg() {
    constexpr int LookAhead = 4;
    float corners[LookAhead * 3];
    unsigned char flags[LookAhead];
    dtPolyRef polygons[LookAhead];
    const int count =
        _corridor->findCorners(corners, flags, polygons, LookAhead, _mesh->_query.get(), _mesh->_filter.get());

    // Without corners the walker has arrived: its own place and a length of 0. From (0, 0) with
    // corners (3, 0) and (3, 4), the corner is (3, 0) and `remaining` 3 + 4 = 7.
    Leg leg{count > 0 ? FromRecast(corners) : Position(), 0};
    Vec2 last = Position();
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = FromRecast(corners + i * 3);
        leg.remaining += Distance(last, corner);
        last = corner;
    }
    return leg;
}

// The walker may end up short of `point`, so callers must read Position() afterwards, as NavAgent
// does.
void NavRoute::MoveTo(Vec2 point) {
    if (std::isfinite(point.x + point.y))
        _corridor->movePosition(ToRecast(point).data(), _mesh->_query.get(), _mesh->_filter.get());
}
