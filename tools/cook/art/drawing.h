#pragma once

#include "engine/graphics/sprite_file.h"

#include <cairo.h>

#include <memory>
#include <string_view>

typedef struct _RsvgHandle RsvgHandle;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// An SVG file seen as sprites: the whole picture, or each of its top-level symbols (see docs/art.md).
// Throws when the file is not well formed or a sprite's attributes make no sense.
class Drawing {
public:
    struct Figure {
        std::string name;
        SpriteFile::Shape shape;
    };

    explicit Drawing(std::string_view svg);

    const std::vector<Figure>& Figures() const { return _figures; }
    Surface Render(const Figure& figure) const;

private:
    std::vector<Figure> _figures;
    std::unique_ptr<RsvgHandle, void (*)(void*)> _handle;
};
