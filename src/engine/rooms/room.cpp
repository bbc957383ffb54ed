/*
 * Builds a room from rows of characters when its component is created, and answers questions about
 * its ground afterwards. OnCreate turns the characters into a RoomPlan, from which come the
 * painted ground, a hidden floor tilemap and the collider boxes; then it places props and markers
 * and adds the navigation surface. GroundAt asks the floor, CanWalk and IsOpen ask the surface,
 * and before OnCreate these give null or false.
 */
#include "engine/rooms/room.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "engine/rooms/room_painter.h"
#include "engine/rooms/room_plan.h"
#include "engine/rooms/terrain.h"

namespace {

constexpr char Blank = ' ';
constexpr const char* ObstacleLayer = "Obstacle";
constexpr const char* ShotBlockerLayer = "ProjectileBlockers";

// A base-131 hash that wraps on overflow: "ab" gives 97 * 131 + 98 = 12805. Row ends do not count,
// so "ab", "c" and "a", "bc" share a seed. The unsigned char keeps bytes above 127 the same where
// char is signed.
uint64_t SeedOf(const std::vector<std::string>& rows) {
    uint64_t seed = 0;
    for (const std::string& row : rows) {
        for (const unsigned char symbol : row) seed = seed * 131 + symbol;
    }
    return seed;
}

// The boxes are in the grid's coordinates, whose origin is the room's lower left corner. All of
// them sit on one child object, named after its layer.
void AddBoxes(SceneObject& grid, const char* layer, const std::vector<Rect>& boxes) {
    const Ref<SceneObject> object = SceneObject::Create(layer, grid);
    object->SetLayer(Layers::NameToLayer(layer));
    for (const Rect& box : boxes) {
        const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
        collider->SetOffset(box.Center());
        collider->SetSize(box.Size());
    }
}

}  // namespace

REGISTER_TYPE(Room) {
    FIELD_AS("theme", _theme);
    FIELD_AS("rows", _rows);
    FIELD_AS("legend", _legend);
    FIELD_AS("markers", _markers);
    PRIORITY(-500);  // The markers are in place before their own components are created.
}

Rect Room::Bounds() const {
    const Vec2 half = Vec2(Size()) / 2.f;
    return Rect::FromCorners(Owner().Position2D() - half, Owner().Position2D() + half);
}

Ref<Tile> Room::GroundAt(Vec2 point) const { return _floor ? _floor->TileAt(point) : nullptr; }

bool Room::CanWalk(Vec2 from, Vec2 to) const { return _surface && _surface->CanWalk(from, to); }

// The mesh keeps its clearance from what stops walkers, so a point that near it is still on open ground.
bool Room::IsOpen(Vec2 point) const { return _surface && _surface->CanWalk(point, point, _surface->Clearance()); }

void Room::OnCreate() {
    if (!_theme || _theme->terrains.empty() || !_theme->outside) {
        throw std::runtime_error("A room needs a theme with terrains and an outside");
    }
    const RoomPlan plan = MakePlan();
    const Vec2 size(plan.Size());
    RandomGenerator random(SeedOf(_rows));

    SceneObject& grid = *SceneObject::Create("Grid", Owner());
    // Puts cell (0, 0) at the lower left: a room of 20 by 10 has its grid at (-10, -5) from the
    // owner.
    grid.SetLocalPosition(-size / 2.f);
    RoomPainter(plan, _theme->terrains, random).Paint(grid);
    AddFloor(plan, grid);
    AddBoxes(grid, ObstacleLayer, plan.Obstacles());
    AddBoxes(grid, ShotBlockerLayer, plan.ShotBlockers());
    PlaceObjects(random);

    // Added after the colliders, props and markers are in place. Its area is the rectangle of
    // Bounds() relative to the owner, and its mask names the obstacle layer alone, not the one for
    // shot blockers.
    _surface = Owner().AddComponent<NavSurface>();
    _surface->SetArea(Rect::FromCorners(-size / 2.f, size / 2.f), LayerMask::Of({ObstacleLayer}));
}

Vec2Int Room::Size() const {
    size_t width = 0;
    for (const std::string& row : _rows) width = std::max(width, row.size());
    return Vec2Int(width, _rows.size());
}

char Room::SymbolAt(Vec2Int cell) const {
    // The first row is the top one while y counts upwards: of three rows, y = 0 is row 2. A row
    // shorter than the widest reads as blanks at its end. The cell must lie within Size().
    const std::string& row = _rows[_rows.size() - 1 - cell.y];
    return cell.x < std::ssize(row) ? row[cell.x] : Blank;
}

// The room's own legend comes first. A marker hides the theme's entry for its character but not
// the room's own, so a character can have both a marker and an own entry.
const LegendEntry* Room::EntryFor(char symbol) const {
    const std::string key(1, symbol);
    if (const auto own = _legend.find(key); own != _legend.end()) return &own->second;
    const auto shared = _theme->legend.find(key);
    return shared != _theme->legend.end() && !_markers.contains(key) ? &shared->second : nullptr;
}

RoomPlan Room::MakePlan() const {
    const Vec2Int size = Size();
    std::vector<Terrain*> cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const char symbol = SymbolAt({x, y});
            const LegendEntry* entry = EntryFor(symbol);
            // An entry decides even for a blank; a blank without one is the outside. The terrain
            // stays null for a bare marker, an unknown character or an entry that names no
            // terrain.
            Terrain* terrain = entry ? entry->terrain.Get() : symbol == Blank ? _theme->outside.Get() : nullptr;
            if (!entry && !terrain && !_markers.contains({symbol})) {
                Log::ErrorOnce(fmt::format("{}: '{}' is in neither the legend nor the markers", DebugName(), symbol));
            } else if (terrain && std::ranges::count(_theme->terrains, Ref<Terrain>(terrain)) == 0) {
                Log::ErrorOnce(fmt::format("{}: its theme does not list {}", DebugName(), terrain->DebugName()));
            }
            // Added even after an error, so that the cell (x, y) stays at index y * width + x.
            cells.push_back(terrain);
        }
    }
    return {size, std::move(cells), *_theme->terrains.front(), *_theme->outside};
}

void Room::AddFloor(const RoomPlan& plan, SceneObject& grid) {
    _floor = SceneObject::Create("Floor", grid)->AddComponent<Tilemap>();
    _floor->SetEnabled(false);  // It is only asked; the painter's tilemaps are what is seen.
    for (int y = 0; y < plan.Size().y; ++y) {
        for (int x = 0; x < plan.Size().x; ++x) _floor->SetTile({x, y}, plan.At({x, y}));
    }
}

void Room::PlaceObjects(RandomGenerator& random) {
    const Ref<SceneObject> props = SceneObject::Create("Props", Owner());
    const Vec2Int size = Size();
    // The centre of the lower left cell: for a room of 4 by 2 at the origin, (-2, -1) + 0.5 =
    // (-1.5, -0.5).
    const Vec2 firstCell = Bounds().Min() + 0.5f;
    // Goes from the top row down, which gives _placedMarkers its reading order. The random draws
    // follow this order too, so changing it would change the props.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const char symbol = SymbolAt({x, y});
            const Vec2 position = firstCell + Vec2(x, y);
            if (const auto marker = _markers.find({symbol}); marker != _markers.end() && marker->second) {
                PlaceMarker(marker->second, position);
            }
            const LegendEntry* entry = EntryFor(symbol);
            if (!entry || entry->place.empty()) continue;
            // An empty reference in the list means "nothing here": with one prop and one empty,
            // about half the cells stay bare. Both draws are made before that test, so an empty
            // choice does not alter the draws for later cells.
            const Ref<SceneObject> original = entry->place[random.Next() % entry->place.size()];
            const Vec2 jitter = random.InsideUnitCircle() * entry->jitter;
            if (original) Instantiate(original, ToVec3(position + jitter), original->LocalRotation(), props);
        }
    }
    for (const auto& [symbol, marker] : _markers) {
        // The first placing records the marker itself and not a copy, so a count of 0 means that
        // its character never came up.
        if (marker && std::ranges::count(_placedMarkers, marker) == 0) {
            Log::Error("{}: the marker '{}' is not in the rows", DebugName(), symbol);
        }
    }
}

// The first time, the original is moved; after that, copies are made under the same parent. A
// character that stands three times gives the original and two copies.
void Room::PlaceMarker(Ref<SceneObject> marker, Vec2 position) {
    if (std::ranges::count(_placedMarkers, marker) > 0) {
        marker = Instantiate(marker, ToVec3(position), marker->Rotation(), marker->Parent());
    }
    marker->SetPosition(position);
    _placedMarkers.push_back(marker);
}
