/*
 * Keeps rasterised glyphs by key, so that cairo draws a glyph just when Find does not have it.
 * Rasterise traces the shape twice: once to measure it, then on a surface of the right size, where
 * it is stroked and filled. ToTexture copies the coverage into pixels. Cairo counts y downward,
 * while the rectangle returned with the texture counts it upward.
 */
#include "engine/ui/text/glyph_cache.h"

#include <cairo.h>

#include "engine/graphics/texture.h"

namespace {

// A screen needs about a thousand. Resizing the window leaves many behind that nobody will ask for again.
constexpr size_t Capacity = 8192;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy};
}

// A pen that holds the glyph's shape as its path, with the glyph's origin at `origin` (y down).
Pen Trace(const Surface& surface, const GlyphCache::Key& key, Vec2 origin) {
    Pen pen(cairo_create(surface.get()), cairo_destroy);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would bend the outline to the pixel grid and spoil the fractional shift that `phase`
    // asks for.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(pen.get(), options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(pen.get(), key.face);
    cairo_set_font_size(pen.get(), key.size);
    const cairo_glyph_t glyph{key.index, origin.x + static_cast<float>(key.phase) / GlyphCache::Phases, origin.y};
    cairo_glyph_path(pen.get(), &glyph, 1);
    return pen;
}

std::shared_ptr<const Texture> ToTexture(const Surface& surface) {
    // Cairo may still hold back drawing, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface.get());
    auto texture = std::make_shared<Texture>();
    texture->width = cairo_image_surface_get_width(surface.get());
    texture->height = cairo_image_surface_get_height(surface.get());
    texture->pixels.reserve(static_cast<size_t>(texture->width) * texture->height);
    const uint8_t* row = cairo_image_surface_get_data(surface.get());
    // Rows advance by the stride, as cairo may pad them beyond the width. Multiplying copies the
    // coverage into all four bytes: 0x80 becomes 0x80808080.
    for (int y = 0; y < texture->height; ++y, row += cairo_image_surface_get_stride(surface.get()))
        for (int x = 0; x < texture->width; ++x) texture->pixels.push_back(row[x] * 0x01010101u);
    return texture;
}

}  // namespace

const GlyphCache::Picture& GlyphCache::Find(const Key& key) {
    if (const auto found = _pictures.find(key); found != _pictures.end()) return found->second;
    // Empties everything at once, so a reference that Find returned earlier may not outlive a
    // later call.
    if (_pictures.size() >= Capacity) _pictures.clear();
    return _pictures[key] = Rasterise(key);
}

GlyphCache::Picture GlyphCache::Rasterise(const Key& key) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The extents of a path do not depend on the surface, so one pixel is enough for measuring.
    cairo_path_extents(Trace(MakeSurface(1, 1), key, {0, 0}).get(), &minX, &minY, &maxX, &maxY);
    // A glyph without a shape, such as a space, gives an empty picture, which is cached too.
    if (minX >= maxX || minY >= maxY) return {};

    // The clear pixel all round lets the edges filter softly when the glyph is scaled or turned.
    const double reach = key.outline + 1;
    // Rounds outward to whole pixels: without an outline, a shape from 0.3 to 6.2 takes -1 to 8, a
    // width of 9.
    const Vec2Int min(FloorToInt(minX - reach), FloorToInt(minY - reach));
    const Vec2Int max(CeilToInt(maxX + reach), CeilToInt(maxY + reach));
    const Surface surface = MakeSurface(max.x - min.x, max.y - min.y);
    const Pen pen = Trace(surface, key, -min);
    if (key.outline > 0) {
        // A stroke lies half on either side of the path, so double the width leaves `outline`
        // outside. The path is preserved because the fill below needs it.
        cairo_set_line_width(pen.get(), 2 * key.outline);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen.get());
    }
    cairo_fill(pen.get());
    // Flipping y swaps the ends: -9 to 2 downward becomes -2 to 9 upward.
    return {ToTexture(surface), Rect::FromCorners(Vec2(min.x, -max.y), Vec2(max.x, -min.y))};
}
