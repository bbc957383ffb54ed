#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/graphics/renderer.h"

class Sprite;

// A kind of ground or wall. Each cell shows one of its sprites, chosen by the cell's place; list a sprite several times
// to make it commoner. A tile without sprites is unseen but can still be asked for.
class Tile : public Asset {
public:
    static void Describe(TypeInfo<Tile>& type);

    Ref<Sprite> SpriteAt(Vec2Int cell) const;
    Color GetColor() const { return _color; }

private:
    std::vector<Ref<Sprite>> _sprites;
    Color _color;
};

// A grid of tiles, each one unit square: cell (0, 0) reaches from the object to (1, 1). A sprite has its pivot at the
// middle of its cell and may overhang; lower rows are drawn over higher ones.
//
// Code fills it with SetTile (which a copy of the object does not inherit); content with "rows" of characters, top row
// first, and a "legend" of tiles.
class Tilemap : public Renderer {
public:
    static void Describe(TypeInfo<Tilemap>& type);

    // An empty tile clears the cell. `look` replaces the tile's own sprite, for edges and corners. Flips
    // mirror it within its own rectangle.
    void SetTile(Vec2Int cell, Ref<Tile> tile, Ref<Sprite> look = {}, bool flipX = false, bool flipY = false);
    // Empty where there is none.
    Ref<Tile> GetTile(Vec2Int cell) const;
    Ref<Tile> TileAt(Vec2 world) const { return GetTile(WorldToCell(world)); }
    Vec2Int WorldToCell(Vec2 world) const;
    void SetColor(Color color) { _color = color; }

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch) override;

private:
    struct Cell {
        Ref<Tile> tile;
        Ref<Sprite> sprite;
        bool flipX;
        bool flipY;
    };

    void OnCreate() override;

    std::vector<std::string> _rows;
    std::map<std::string, Ref<Tile>> _legend;
    Color _color;
    std::map<std::pair<int, int>, Cell> _cells;  // By (-y, x), which is the drawing order.
    Rect _extent;                                // Of all that was ever set, with its overhang.
    float _reach = 0.5f;                         // How far a sprite gets from its cell's middle.
};
