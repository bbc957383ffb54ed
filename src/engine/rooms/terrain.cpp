/*
 * Collects a terrain's sprites when it is loaded and hands them out by the corners they cover.
 * Nine rules name the pieces to look for, and their mirror images fill the other corner sets, so
 * that PieceFor only has to pick from a table indexed by the corner bits. Entry 0 stays empty.
 */
#include "engine/rooms/terrain.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

namespace {

using enum Terrain::Corners;

struct PieceRule {
    const char* name;
    int corners;
    // Flat ground looks the same from the north as from the south, so it may leave its bottom pieces to these.
    const char* upsideDown = nullptr;
};

// Mirroring these gives the rest.
constexpr PieceRule PieceRules[] = {
    {"fill", AllCorners},
    {"top", BottomLeft | BottomRight},
    {"bottom", TopLeft | TopRight, "top"},
    {"left", TopRight | BottomRight},
    {"top_corner", BottomRight},
    {"bottom_corner", TopRight, "top_corner"},
    {"top_notch", AllCorners & ~TopLeft},
    {"bottom_notch", AllCorners & ~BottomLeft, "top_notch"},
    {"diagonal", TopLeft | BottomRight},
};

// Left bits move up one place and right bits down one: BottomRight, 8, becomes BottomLeft, 4,
// while the 12 of "top" stays 12.
int Mirrored(int corners) {
    return (corners & (TopLeft | BottomLeft)) << 1 | (corners & (TopRight | BottomRight)) >> 1;
}

}  // namespace

REGISTER_TYPE(Terrain::Decals) {
    FIELD(sprites);
    FIELD(perCell);
}

REGISTER_TYPE(Terrain) {
    FIELD_AS("sheet", _sheet);
    FIELD_AS("blocks", _blocks);
    FIELD_AS("lift", _lift);
    FIELD_AS("decals", _decals);
}

void Terrain::OnLoaded() {
    std::string missing;
    int found = 0;
    for (const PieceRule& rule : PieceRules) {
        std::vector<Piece> variants = FindVariants(rule.name, false);
        if (variants.empty() && rule.upsideDown) variants = FindVariants(rule.upsideDown, true);
        if (variants.empty()) missing += fmt::format(" {}", rule.name);
        found += !variants.empty();

        _pieces[rule.corners] = variants;
        // A symmetric piece is its own mirror image; going on would replace its entry with flipped
        // copies.
        if (Mirrored(rule.corners) == rule.corners) continue;
        for (Piece& piece : variants) piece.flipX = true;
        _pieces[Mirrored(rule.corners)] = variants;
    }
    // A theme's lowest terrain has no border, so a fill alone is complete too.
    const bool isPlain = found == 1 && !_pieces[AllCorners].empty();
    if (!missing.empty() && !isPlain) Log::Error("{}: the sheet \"{}\" lacks:{}", DebugName(), _sheet, missing);
}

// Looks for "fill", then "fill_2", "fill_3" and so on. The first name that is not found ends the
// search, so a gap in the numbers hides the variants after it.
std::vector<Terrain::Piece> Terrain::FindVariants(const std::string& name, bool flipY) const {
    std::vector<Piece> variants;
    const std::string path = _sheet + "/" + name;
    for (auto sprite = Resources::Find<Sprite>(path); sprite;) {
        variants.push_back({.sprite = sprite, .flipY = flipY});
        sprite = Resources::Find<Sprite>(fmt::format("{}_{}", path, variants.size() + 1));
    }
    return variants;
}

// A corner set outside 0 to 15 throws.
Terrain::Piece Terrain::PieceFor(int corners, uint32_t roll) const {
    const auto& variants = _pieces.at(corners);
    return variants.empty() ? Piece{} : variants[roll % variants.size()];
}
