#pragma once

#include <array>

#include "engine/core/named_enum.h"
#include "engine/graphics/tilemap.h"

NAMED_ENUM(EBlocks, Nothing, Walkers, WalkersAndShots);

// A kind of ground, water or wall that rooms are made of. It is drawn in pieces that sit on the corners between cells,
// so its border can curve freely; docs/rooms.md names the pieces. It is also the tile that a room reports underfoot.
class Terrain : public Tile {
public:
    // Which of the four cells round a corner have this terrain.
    enum Corners { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

    struct Piece {
        Ref<Sprite> sprite;
        bool flipX = false;
        bool flipY = false;
    };

    // Flat detail strewn over the terrain.
    struct Decals {
        static void Describe(TypeInfo<Decals>& type);

        std::vector<Ref<Sprite>> sprites;
        float perCell = 0;
    };

    static void Describe(TypeInfo<Terrain>& type);

    // `roll` chooses among the variants. There is no sprite for no corners, nor where the sheet lacks the piece.
    Piece PieceFor(int corners, uint32_t roll) const;
    EBlocks Blocks() const { return _blocks; }
    // How far above the corners its pieces are drawn, which makes room in them for a wall's face.
    float Lift() const { return _lift; }
    const std::vector<Decals>& GetDecals() const { return _decals; }

private:
    void OnLoaded() override;
    std::vector<Piece> FindVariants(const std::string& name, bool flipY) const;

    std::string _sheet;
    EBlocks _blocks = EBlocks::Nothing;
    float _lift = 0;
    std::vector<Decals> _decals;

    std::array<std::vector<Piece>, AllCorners + 1> _pieces;
};
