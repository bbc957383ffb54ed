/*
 * Lays the figures of many SVG files out on one image, for looking over by eye. Every figure is
 * first rendered into a cell, then Arrange gives the cells their zoom and place, and Paint draws
 * them one by one with a shared pen. The order matters: the sheet's surface can be made only when
 * Arrange has returned its height.
 */
#include "contact_sheet.h"

#include "../cooker.h"
#include "drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// In pixels of the sheet. The letter width is an estimate, used to reserve room for captions
// before there is a pen to measure them with.
constexpr double SheetWidth = 1400, Gap = 12, CaptionHeight = 30, LetterWidth = 7;

// Caption, shape and picture are filled in when the figure is rendered; zoom and position stay at
// their defaults until Arrange sets them.
struct Cell {
    std::string caption;
    SpriteFile::Shape shape;
    Surface picture;
    double zoom = 1, x = 0, y = 0;
};

// Rows from left to right; returns the sheet's height.
double Arrange(std::vector<Cell>& cells, double zoom) {
    double x = Gap, y = Gap, rowHeight = 0;
    for (Cell& cell : cells) {
        // No picture takes more than half a row: (1400 - 36) / 2 = 682 pixels, so a shape 1000
        // wide is shown at 0.682 at most.
        cell.zoom = std::min(zoom, (SheetWidth - 3 * Gap) / 2 / cell.shape.width);
        const double width = std::max({cell.shape.width * cell.zoom, cell.caption.size() * LetterWidth, 56.0});
        if (x + width + Gap > SheetWidth) {
            x = Gap;
            // The exchange moves down by the finished row and resets its height in one step;
            // otherwise a tall row would stretch all those after it.
            y += std::exchange(rowHeight, 0);
        }
        // Whole pixels keep the frame and text crisp, while x itself keeps its fraction for the
        // next cell.
        cell.x = std::floor(x);
        cell.y = std::floor(y);
        x += width + Gap;
        rowHeight = std::max(rowHeight, cell.shape.height * cell.zoom + CaptionHeight + Gap);
    }
    return y + rowHeight;
}

void Paint(cairo_t* pen, const Cell& cell) {
    const SpriteFile::Shape& shape = cell.shape;
    const double width = shape.width * cell.zoom, height = shape.height * cell.zoom;
    // The pen is shared, so the translation of the cell before must be dropped first.
    cairo_identity_matrix(pen);
    cairo_translate(pen, cell.x, cell.y);

    // A middle tone, so that both the dark outline and pale glows show.
    cairo_set_source_rgb(pen, 0.40, 0.45, 0.52);
    cairo_rectangle(pen, 0, 0, width, height);
    cairo_fill(pen);
    cairo_save(pen);
    // The bitmap has its own resolution: a shape 100 wide with 200 pixels at zoom 1 is drawn at a
    // scale of 0.5. The save and restore around it keep this scale away from the line widths and
    // text below.
    cairo_scale(pen, width / shape.pixelWidth, height / shape.pixelHeight);
    cairo_set_source_surface(pen, cell.picture.get(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);

    cairo_set_line_width(pen, 1);
    cairo_set_source_rgba(pen, 0.2, 1, 0.4, 0.7);
    // The border holds insets from the four sides, so the rectangle marks the part inside them. A
    // sprite with no border gets only the pivot's circle.
    if (const auto [left, top, right, bottom] = shape.border; left + top + right + bottom > 0)
        cairo_rectangle(pen, left * cell.zoom, top * cell.zoom, width - (left + right) * cell.zoom,
                        height - (top + bottom) * cell.zoom);
    // Without a new sub-path, cairo would join the rectangle's last point to the circle with a
    // line.
    cairo_new_sub_path(pen);
    cairo_arc(pen, shape.pivotX * cell.zoom, shape.pivotY * cell.zoom, 2, 0, 2 * M_PI);
    cairo_stroke(pen);

    cairo_set_source_rgb(pen, 0.95, 0.95, 1);
    cairo_move_to(pen, 0, height + 14);
    cairo_show_text(pen, cell.caption.c_str());
    cairo_set_source_rgb(pen, 0.6, 0.6, 0.72);
    cairo_move_to(pen, 0, height + 28);
    cairo_show_text(pen, fmt::format("{}x{}", shape.width, shape.height).c_str());
    // Showing text leaves a current point behind, which must not reach the path of the next cell.
    cairo_new_path(pen);
}

}  // namespace

void WriteContactSheet(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& png,
                       float zoom) {
    std::vector<Cell> cells;
    for (const auto& source : sources) {
        // Errors from Drawing tell at most the line, so the file's name is added here.
        try {
            const Drawing drawing(ReadBytes(source));
            for (const Drawing::Figure& figure : drawing.Figures()) {
                const std::string caption = source.stem().string() + (figure.name.empty() ? "" : "/" + figure.name);
                cells.push_back({caption, figure.shape, drawing.Render(figure)});
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }

    // With no cells this is just the top gap, 12 pixels, so the surface still has a height.
    const int height = static_cast<int>(Arrange(cells, zoom));
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height), cairo_surface_destroy);
    const Pen pen(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(pen.get(), 0.16, 0.15, 0.24);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), 13);
    for (const Cell& cell : cells) Paint(pen.get(), cell);
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}
