/*
 * Turns a room plan into tilemaps and decal renderers under one parent object, one terrain after
 * another in drawing order. A terrain's pieces get sorting order 2 * index and its decals 2 *
 * index + 1, so decals lie over their own ground and under the next terrain. Both passes draw from
 * the one random generator, so a change to the loops or to what they skip changes the rolls of
 * everything after it.
 */
#include "engine/rooms/room_painter.h"

#include "engine/graphics/sprite.h"
#include "engine/rooms/decal_renderer.h"
#include "engine/rooms/room_plan.h"
#include "engine/rooms/terrain.h"

namespace {

// Half of a view 12 units high on a 21:9 screen, with some to spare for shaking.
constexpr Vec2Int Margin{16, 8};
// How far decals keep from their terrain's border, which curves away from the cells' edges.
constexpr float DecalInset = 0.15f;

template <class T>
T& AddLayer(SceneObject& parent, std::string name, size_t order) {
    T& renderer = *SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    renderer.SetSortingLayerName("Ground");
    renderer.SetSortingOrder(static_cast<int>(order));
    return renderer;
}

}  // namespace

// Only a view of the terrains and references to the plan and the generator are kept, so all of
// them must outlive the painter.
RoomPainter::RoomPainter(const RoomPlan& plan, std::span<const Ref<Terrain>> terrains, RandomGenerator& random)
    : _plan(plan), _terrains(terrains), _random(random), _min(-Margin), _max(plan.Size() + Margin) {}

void RoomPainter::Paint(SceneObject& parent) {
    for (size_t index = 0; index < _terrains.size(); ++index) {
        LayPieces(index, parent);
        StrewDecals(index, parent);
    }
}

void RoomPainter::LayPieces(size_t index, SceneObject& parent) {
    Terrain& terrain = *_terrains[index];
    Tilemap& map = AddLayer<Tilemap>(parent, terrain.Name(), 2 * index);
    // The half cell left and down puts the middle of tile (x, y) on the bottom left corner of cell
    // (x, y), which is the corner that CornersOf looks round.
    map.Owner().SetLocalPosition(Vec2(-0.5f, -0.5f + terrain.Lift()));
    // Up to and including _max, since these are corners; the decals go by cells and stop one
    // short.
    for (int y = _min.y; y <= _max.y; ++y) {
        for (int x = _min.x; x <= _max.x; ++x) {
            const int corners = index == 0 ? Terrain::AllCorners : _plan.CornersOf(terrain, {x, y});
            if (corners == 0 || IsHidden(index, {x, y})) continue;
            const Terrain::Piece piece = terrain.PieceFor(corners, _random.Next());
            if (piece.sprite) map.SetTile({x, y}, terrain, piece.sprite, piece.flipX, piece.flipY);
        }
    }
}

// Leaving out what a later terrain covers wholly saves a software rasteriser a screenful of pixels.
bool RoomPainter::IsHidden(size_t index, Vec2Int corner) const {
    return std::ranges::any_of(_terrains.subspan(index + 1), [&](const Ref<Terrain>& over) {
        const auto fills = [&](Vec2Int at) { return _plan.CornersOf(*over, at) == Terrain::AllCorners; };
        // A terrain lifted 0.5 higher than this one leaves the bottom half of the tile bare, so it
        // must fill the corner below as well; one lifted less must fill the corner above. Two
        // corners are enough for shifts of up to one cell.
        const float shift = over->Lift() - _terrains[index]->Lift();
        return fills(corner) && (shift == 0 || fills(corner + Vec2Int(0, shift > 0 ? -1 : 1)));
    });
}

void RoomPainter::StrewDecals(size_t index, SceneObject& parent) {
    const Terrain& terrain = *_terrains[index];
    if (terrain.GetDecals().empty()) return;
    DecalRenderer& renderer = AddLayer<DecalRenderer>(parent, terrain.Name() + " decals", 2 * index + 1);
    for (const Terrain::Decals& decals : terrain.GetDecals()) {
        if (decals.sprites.empty()) continue;
        for (int y = _max.y - 1; y >= _min.y; --y) {
            for (int x = _min.x; x < _max.x; ++x) {
                if (&_plan.At({x, y}) != &terrain) continue;
                // The random fraction rounds by chance: a perCell of 1.3 gives two tries in about
                // three cells of ten and one try in the others.
                for (int count = FloorToInt(decals.perCell + _random.Value()); count > 0; --count) {
                    const Ref<Sprite> sprite = decals.sprites[_random.Next() % decals.sprites.size()];
                    if (!sprite) continue;
                    Rect area = sprite->Bounds();
                    area.x += x + _random.Value();
                    area.y += y + _random.Value();
                    // A decal that does not fit is dropped rather than moved, so decals thin out
                    // towards a border.
                    if (LiesOn(terrain, area)) renderer.Add(sprite, area);
                }
            }
        }
    }
}

bool RoomPainter::LiesOn(const Terrain& terrain, const Rect& area) const {
    // Walls and banks show a face, which is no place for a decal.
    const float face = 0.5f;
    // On a wall, a decal whose bottom is at 2.6 reaches down to 2.6 - 0.65 = 1.95, so row 1 must
    // be the same wall too; on open ground it reaches only to 2.45 and stays in row 2.
    const float below = DecalInset + (terrain.Blocks() == EBlocks::WalkersAndShots ? face : 0);
    const float above = DecalInset + (terrain.Blocks() == EBlocks::Walkers ? face / 2 : 0);
    for (int y = FloorToInt(area.y - below); y <= FloorToInt(area.Max().y + above); ++y) {
        for (int x = FloorToInt(area.x - DecalInset); x <= FloorToInt(area.Max().x + DecalInset); ++x) {
            if (&_plan.At({x, y}) != &terrain) return false;
        }
    }
    return true;
}
