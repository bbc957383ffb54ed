#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/core/ref.h"

class RoomPlan;
class SceneObject;
class Terrain;

// Makes what is seen of a room's terrain: for each kind, a tilemap of its pieces and its decals over that.
class RoomPainter {
public:
    // `terrains` are in drawing order.
    RoomPainter(const RoomPlan& plan, std::span<const Ref<Terrain>> terrains, RandomGenerator& random);

    // `parent` stands at the plan's bottom left corner.
    void Paint(SceneObject& parent);

private:
    void LayPieces(size_t index, SceneObject& parent);
    void StrewDecals(size_t index, SceneObject& parent);
    bool IsHidden(size_t index, Vec2Int corner) const;
    bool LiesOn(const Terrain& terrain, const Rect& area) const;

    const RoomPlan& _plan;
    std::span<const Ref<Terrain>> _terrains;
    RandomGenerator& _random;
    // The painted cells: the grid, and as much of the outside as a camera at its edge can see.
    Vec2Int _min, _max;
};
