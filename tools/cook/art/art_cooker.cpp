/*
 * Registers one job for each SVG under art, which turns the drawing's figures into a single sprite
 * file. Drawing does the parsing and rendering; this code only reorders the colour bytes and
 * encodes the result.
 */
#include "../cooker.h"
#include "drawing.h"

namespace {

// Cairo's pixels are premultiplied already, but hold blue where the game wants red.
std::vector<uint32_t> Rgba(cairo_surface_t* surface) {
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // Width times height is enough because an ARGB32 row is exactly four bytes a pixel, with no
    // padding.
    const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    std::vector<uint32_t> pixels(argb, argb + count);
    // Alpha and green stay while red and blue change places: 0xff102030 becomes 0xff302010.
    for (uint32_t& pixel : pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
    return pixels;
}

void CookDrawing(const CookContext& cook, std::filesystem::path source) {
    const Drawing drawing(cook.Read(source));
    std::vector<SpriteFile::Picture> pictures;
    for (const Drawing::Figure& figure : drawing.Figures())
        pictures.push_back({figure.name, figure.shape, Rgba(drawing.Render(figure).get())});
    cook.Write(source.replace_extension(SpriteFile::Extension), SpriteFile::Encode(pictures));
}

}  // namespace

REGISTER_COOKER(Art) {
    for (const auto& source : plan.Sources("art", ".svg"))
        plan.Add({.inputs = {source}, .run = [source](const CookContext& cook) { CookDrawing(cook, source); }});
}
