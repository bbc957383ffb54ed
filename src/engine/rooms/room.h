#pragma once

#include "engine/rooms/room_theme.h"
#include "engine/scene/component.h"

class NavSurface;
class RandomGenerator;
class RoomPlan;
class Tile;
class Tilemap;

// A place to fight in, written as rows of characters, one to a square unit, centred on the object. When it is created
// it builds its ground, walls, props, colliders and navigation surface from its theme's legend, the same way every
// time. It may be moved afterwards, but not turned or scaled. See docs/rooms.md.
class Room : public Component {
public:
    static void Describe(TypeInfo<Room>& type);

    // The grid's rectangle in the world.
    Rect Bounds() const;
    // The terrain under a point; empty beyond the grid. It is read from the child tilemap "Floor".
    Ref<Tile> GroundAt(Vec2 point) const;
    // Whether a walker can get from one point to (within half a unit of) the other.
    bool CanWalk(Vec2 from, Vec2 to) const;
    // Whether a point lies on ground that walkers may tread: not in a wall, in water or under a prop.
    bool IsOpen(Vec2 point) const;
    const std::vector<std::string>& Rows() const { return _rows; }
    // The objects that the grid has put in place through "markers", copies included, in reading order.
    const std::vector<Ref<SceneObject>>& PlacedMarkers() const { return _placedMarkers; }

private:
    void OnCreate() override;

    Vec2Int Size() const;
    char SymbolAt(Vec2Int cell) const;
    const LegendEntry* EntryFor(char symbol) const;
    RoomPlan MakePlan() const;
    void AddFloor(const RoomPlan& plan, SceneObject& grid);
    void PlaceObjects(RandomGenerator& random);
    void PlaceMarker(Ref<SceneObject> marker, Vec2 position);

    Ref<RoomTheme> _theme;
    std::vector<std::string> _rows;
    // Adds to the theme's legend, and overrides it.
    Legend _legend;
    // Objects of the same template or scene, each moved to where its character stands.
    std::map<std::string, Ref<SceneObject>> _markers;

    Ref<Tilemap> _floor;
    Ref<NavSurface> _surface;
    std::vector<Ref<SceneObject>> _placedMarkers;
};
