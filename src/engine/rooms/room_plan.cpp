#include "engine/rooms/room_plan.h"

#include "engine/rooms/terrain.h"

namespace {

// How many cells of the outside get colliders.
constexpr int Rim = 2;

// Covers the solid cells of a range greedily: each rectangle grows to the right as far as it can, and then upwards.
template <class IsSolid>
std::vector<Rect> Cover(Vec2Int min, Vec2Int max, float cellHeight, const IsSolid& isSolid) {
    const Vec2Int size = max - min;
    std::vector<char> open(size.x * size.y);
    const auto row = [&](int y) { return open.begin() + y * size.x; };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) row(y)[x] = isSolid(min + Vec2Int(x, y));
    }

    std::vector<Rect> rectangles;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!row(y)[x]) continue;
            const int width = static_cast<int>(std::find(row(y) + x, row(y + 1), 0) - (row(y) + x));
            int top = y;
            while (top < size.y && std::count(row(top) + x, row(top) + x + width, 0) == 0) {
                std::fill_n(row(top++) + x, width, 0);
            }
            rectangles.push_back({float(min.x + x), (min.y + y) * cellHeight, float(width), (top - y) * cellHeight});
        }
    }
    return rectangles;
}

}  // namespace

RoomPlan::RoomPlan(Vec2Int size, std::vector<Terrain*> cells, Terrain& base, Terrain& outside)
    : _size(size), _cells(std::move(cells)), _outside(outside) {
    FillGaps(base);
}

void RoomPlan::FillGaps(Terrain& base) {
    // Ring by ring, so that a block of props takes the ground around it.
    for (bool grew = true; grew;) {
        std::vector<Terrain*> next = _cells;
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                if (Terrain*& cell = next[IndexOf({x, y})]; !cell) cell = GroundBeside({x, y});
            }
        }
        grew = next != _cells;
        _cells = std::move(next);
    }
    std::ranges::replace(_cells, nullptr, &base);
}

Terrain* RoomPlan::GroundBeside(Vec2Int cell) const {
    std::vector<Terrain*> beside;
    for (const Vec2Int& step : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, -1), Vec2Int(0, 1)}) {
        Terrain* terrain = Contains(cell + step) ? _cells[IndexOf(cell + step)] : nullptr;
        if (terrain && terrain->Blocks() == EBlocks::Nothing) beside.push_back(terrain);
    }
    if (beside.empty()) return nullptr;
    return std::ranges::max(beside, {}, [&](Terrain* terrain) { return std::ranges::count(beside, terrain); });
}

bool RoomPlan::IsWall(Vec2Int cell) const { return At(cell).Blocks() == EBlocks::WalkersAndShots; }

int RoomPlan::CornersOf(const Terrain& terrain, Vec2Int cell) const {
    int covered = 0, walls = 0;
    // In the order of the Corners' bits.
    const Vec2Int round[] = {cell + Vec2Int(-1, 0), cell, cell + Vec2Int(-1, -1), cell + Vec2Int(0, -1)};
    for (int i = 0; i < 4; ++i) {
        covered |= (&At(round[i]) == &terrain) << i;
        walls |= IsWall(round[i]) << i;
    }
    if (covered == 0 || terrain.Blocks() == EBlocks::WalkersAndShots) return covered;
    // A wall cell takes the terrain of the cell beside it (i ^ 1) or above or below it (i ^ 2).
    int corners = covered;
    for (int i = 0; i < 4; ++i) {
        if (walls >> i & 1 && covered & (1 << (i ^ 1) | 1 << (i ^ 2))) corners |= 1 << i;
    }
    return (covered | walls) == Terrain::AllCorners ? Terrain::AllCorners : corners;
}

std::vector<Rect> RoomPlan::Obstacles() const {
    return Cover(Vec2Int(-Rim), _size + Rim, 1, [&](Vec2Int cell) { return At(cell).Blocks() != EBlocks::Nothing; });
}

std::vector<Rect> RoomPlan::ShotBlockers() const {
    const Vec2Int halves(1, 2);
    return Cover(Vec2Int(-Rim) * halves, (_size + Rim) * halves, 0.5f, [&](Vec2Int half) {
        // The half below this one lies in the same cell or in the one in front of it.
        return IsWall({half.x, half.y >> 1}) && IsWall({half.x, (half.y - 1) >> 1});
    });
}
