/*
 * Keeps a sparse grid of tiles in a map sorted in drawing order. SetTile settles each cell's
 * sprite and widens the extent and reach, which Draw then uses to visit just the stretch of each
 * row that can show. Rows of characters go through the same SetTile on creation, so both ways of
 * filling the grid keep these in step.
 */
#include "engine/graphics/tilemap.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Tile) {
    FIELD_AS("sprites", _sprites);
    FIELD_AS("color", _color);
}

REGISTER_TYPE(Tilemap) {
    BASE(Renderer);
    FIELD_AS("rows", _rows);
    FIELD_AS("legend", _legend);
    FIELD_AS("color", _color);
}

Ref<Sprite> Tile::SpriteAt(Vec2Int cell) const {
    if (_sprites.empty()) return {};
    // Seeding by the cell makes the choice repeatable and independent of the order of calls. The
    // casts stop a negative y from spilling into x's half: (1, -1) gives 0x00000001FFFFFFFF.
    RandomGenerator byPlace(uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y));
    return _sprites.at(byPlace.Range(0, static_cast<int>(_sprites.size())));
}

void Tilemap::OnCreate() {
    // Counts down so that the last row lands on y = 0; of three rows, the first gets y = 2.
    int y = static_cast<int>(_rows.size());
    for (const std::string& row : _rows) {
        --y;
        for (int x = 0; x < std::ssize(row); ++x) {
            // The legend is asked first, so even a space can stand for a tile.
            if (const auto tile = _legend.find({row[x]}); tile != _legend.end()) {
                SetTile({x, y}, tile->second);
            } else if (row[x] != ' ') {
                Log::ErrorOnce(fmt::format("{}: '{}' is not in the legend", DebugName(), row[x]));
            }
        }
    }
}

void Tilemap::SetTile(Vec2Int cell, Ref<Tile> tile, Ref<Sprite> look, bool flipX, bool flipY) {
    // Clearing a cell leaves the extent and reach as they were; they may be too large, which costs
    // a little searching but hides nothing.
    if (!tile) {
        _cells.erase({-cell.y, cell.x});
        return;
    }
    const Ref<Sprite> sprite = look ? look : tile->SpriteAt(cell);
    _cells[{-cell.y, cell.x}] = {tile, sprite, flipX, flipY};

    const Rect shape = sprite ? sprite->Bounds() : Rect{-0.5f, -0.5f, 1, 1};
    // The farthest side counts: bounds from (-0.5, -0.5) to (0.5, 1.5) give a reach of 1.5.
    _reach = std::max({_reach, -shape.x, -shape.y, shape.Max().x, shape.Max().y});
    const Vec2 middle = Vec2(cell) + 0.5f, min = middle + shape.Min(), max = middle + shape.Max();
    // A lone cell starts the extent afresh; joining it to the default rectangle would wrongly draw
    // that in.
    _extent = _cells.size() == 1 ? Rect::FromCorners(min, max)
                                 : Rect::FromCorners(glm::min(min, _extent.Min()), glm::max(max, _extent.Max()));
}

Ref<Tile> Tilemap::GetTile(Vec2Int cell) const {
    // Negating the lowest int would overflow, so y is held one above it.
    const auto found = _cells.find({-std::max(cell.y, -std::numeric_limits<int>::max()), cell.x});
    return found == _cells.end() ? nullptr : found->second.tile;
}

Vec2Int Tilemap::WorldToCell(Vec2 world) const {
    const Vec3 local = Owner().InverseTransformPoint(ToVec3(world, Owner().Position().z));
    // Rounds down and not towards zero: -0.2 belongs to cell -1.
    return {FloorToInt(local.x), FloorToInt(local.y)};
}

Rect Tilemap::WorldBounds() const { return TransformedBounds(Owner().ToWorld(), _extent); }

void Tilemap::Draw(SpriteBatch& batch) {
    const Rect visible = TransformedBounds(InverseInPlane(Owner().ToWorld()), batch.Visible());
    // Widened by the reach, so that a cell outside the view still draws a sprite that overhangs
    // into it. The extent bounds the loop when the view is far larger than the map.
    const Vec2 min = glm::max(visible.Min() - _reach, _extent.Min() - _reach);
    const Vec2 max = glm::min(visible.Max() + _reach, _extent.Max() + _reach);
    const int left = FloorToInt(min.x), right = FloorToInt(max.x), bottom = FloorToInt(min.y);

    batch.SetTransform(Owner().ToWorld());
    for (int y = FloorToInt(max.y); y >= bottom; --y) {
        // Jumps to the row's first cell at or right of `left` and stops past `right`, so gaps cost
        // nothing.
        for (auto at = _cells.lower_bound({-y, left}); at != _cells.end() && at->first <= std::pair(-y, right); ++at) {
            const auto& [tile, sprite, flipX, flipY] = at->second;
            if (!sprite) continue;
            const Rect& shape = sprite->Bounds();
            const Rect area{at->first.second + 0.5f + shape.x, y + 0.5f + shape.y, shape.width, shape.height};
            // A flipped axis starts at 1 and runs back by 1, mirroring the picture while its
            // rectangle stays.
            const Rect uv{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
            batch.Draw(sprite.Get(), area, _color * tile->GetColor(), uv);
        }
    }
}
