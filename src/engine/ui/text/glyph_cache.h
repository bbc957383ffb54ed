#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/core/math.h"

struct Texture;
struct _cairo_font_face;

// The white pixels of single glyphs, rasterised by Cairo when first drawn. The sprite batch packs them into its atlas,
// so text splits no draw call and a changing number costs no new pixels.
class GlyphCache {
public:
    // How many places within a pixel a glyph can start at.
    static constexpr int Phases = 3;

    struct Key {
        _cairo_font_face* face;
        uint32_t index;
        float size;     // In pixels.
        float outline;  // In pixels; above 0 the glyph is swollen by as much all round.
        int phase;

        auto operator<=>(const Key&) const = default;
    };
    struct Picture {
        std::shared_ptr<const Texture> texture;  // Null for a blank.
        Rect area;                               // In pixels from the glyph's origin, y up.
    };

    const Picture& Find(const Key& key);

private:
    static Picture Rasterise(const Key& key);

    std::map<Key, Picture> _pictures;
};
