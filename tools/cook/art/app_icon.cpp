/*
 * Renders one SVG at eight square sizes and saves each as a PNG in a folder named after its size.
 * The SVG is read and parsed once, and every size is drawn afresh from that one handle, so no
 * bitmap is a rescaled copy of another. A failure throws at once and leaves the sizes already
 * written in place.
 */
#include "app_icon.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

void WriteAppIcons(const std::filesystem::path& svg, const std::filesystem::path& folder, const std::string& name) {
    std::ifstream file(svg, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Tested after the read, but it catches a failed open too, since that sets the stream's fail
    // state.
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", svg.string()));
    const std::string source = text.str();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error),
        g_object_unref);
    if (!handle) throw std::runtime_error(fmt::format("{}: {}", svg.string(), error ? error->message : "not an SVG"));

    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
        if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error))
            throw std::runtime_error(fmt::format("{}: {}", svg.string(), error ? error->message : "not drawn"));
        // The one argument is used twice: 48 gives 48x48/apps below the folder.
        const auto place = folder / fmt::format("{0}x{0}", size) / "apps";
        std::filesystem::create_directories(place);
        const auto png = place / (name + ".png");
        if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(fmt::format("cannot write {}", png.string()));
    }
}
