#pragma once

#include <vector>

#include "engine/core/math.h"

class Terrain;

// A room's terrain, cell by cell, while the room is being built. Cell (0, 0) is at the bottom left and one unit square;
// every cell beyond the grid has the outside terrain.
class RoomPlan {
public:
    // `cells` runs row by row from the bottom. A null one takes the walkable ground nearest to it, or else `base`.
    RoomPlan(Vec2Int size, std::vector<Terrain*> cells, Terrain& base, Terrain& outside);

    Vec2Int Size() const { return _size; }
    Terrain& At(Vec2Int cell) const { return Contains(cell) ? *_cells[IndexOf(cell)] : _outside; }
    // The Terrain::Corners that `terrain` covers round the bottom left corner of a cell. Ground runs on under a wall,
    // so that a path does not stop short of it.
    int CornersOf(const Terrain& terrain, Vec2Int cell) const;

    // Few rectangles that cover what stops walkers.
    std::vector<Rect> Obstacles() const;
    // The same for shots. They fly at chest height, so they pass in front of the lower half of a wall's face.
    std::vector<Rect> ShotBlockers() const;

private:
    bool Contains(Vec2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    int IndexOf(Vec2Int cell) const { return cell.y * _size.x + cell.x; }
    bool IsWall(Vec2Int cell) const;
    Terrain* GroundBeside(Vec2Int cell) const;
    void FillGaps(Terrain& base);

    Vec2Int _size;
    std::vector<Terrain*> _cells;
    Terrain& _outside;
};
