/*
 * Parses an SVG with libxml2, checks it, derives the sprites' shapes from its attributes and hands
 * a changed copy to librsvg for drawing. The constructor does all the checking and editing on the
 * XML tree, then writes the tree out as text and loads that into the handle. Render later picks a
 * figure out of the handle by the id that Place gave it. A file without symbols of its own to show
 * becomes one figure with an empty name, and that empty name is what tells Render to draw the
 * whole document.
 */
#include "drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

namespace {

constexpr float DefaultScale = 2;  // Sharp up to twice the reference resolution.
constexpr int LargestSide = 4080;  // With its margin, the largest texture that every device takes.

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

[[noreturn]] void Fail(const xmlNode* node, std::string_view message) {
    throw std::runtime_error(fmt::format("line {}: {}", xmlGetLineNo(node), message));
}

// The message belongs to the error, so it is copied before the error is freed. Takes ownership of
// the error, which must not be null.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Gives nothing for a missing attribute, and an empty string for an empty one. The lookup ignores
// namespaces, so "href" finds xlink:href as well. libxml2 hands over the value's memory, hence the
// copy and the free.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, Xml(name));
    if (!value) return std::nullopt;
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

// Reads exactly Count numbers, parted by spaces or commas, so "0,0 64 64" is a valid viewBox. A
// missing attribute gives nothing and leaves the default to the caller, but one that is there and
// malformed throws.
template <size_t Count>
std::optional<std::array<float, Count>> Numbers(const xmlNode* node, const char* name) {
    auto text = Attribute(node, name);
    if (!text) return std::nullopt;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream in(*text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    // The extra read must fail: anything left over, such as a fifth number or a unit, is an error.
    if (std::string rest; !in || in >> rest) Fail(node, fmt::format("{} needs {} plain number(s)", name, Count));
    return numbers;
}

Document Parse(std::string_view svg) {
    static std::once_flag started;
    // libxml2's global set-up runs once, even when several threads make drawings at the same time.
    std::call_once(started, xmlInitParser);
    Document document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    if (!error) throw std::runtime_error("the file is empty");
    const std::string_view message = error->message;
    // libxml2 ends its messages with a line break; only the first line is kept.
    throw std::runtime_error(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

// Visits the node itself and then its descendants in document order, by recursion as deep as the
// nesting. Text and comments are passed over.
template <class Visit>
void ForEachElement(const xmlNode* node, const Visit& visit) {
    visit(node);
    for (const xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) ForEachElement(child, visit);
}

// The renderer skips a broken reference in silence, which would show only as a hole in the game.
void CheckReferences(const xmlNode* root) {
    // Two walks are needed, because an element may refer to an id that comes later in the file.
    std::set<std::string> ids;
    ForEachElement(root, [&](const xmlNode* node) {
        if (const auto id = Attribute(node, "id"); id && !ids.insert(*id).second)
            Fail(node, fmt::format("the id \"{}\" is used twice", *id));
    });
    ForEachElement(root, [&](const xmlNode* node) {
        for (const char* name : {"href", "fill", "stroke", "clip-path", "mask", "filter"}) {
            std::string target = Attribute(node, name).value_or("");
            if (target.starts_with("url(#"))
                target = target.substr(4, target.find(')') - 4);
            else if (name != std::string_view("href") || target.empty())
                continue;
            if (!target.starts_with('#') || !ids.contains(target.substr(1)))
                Fail(node, fmt::format("{} names \"{}\", which is not in this file", name, target));
        }
    });
}

// Turns the node's attributes into sizes in the drawing's units and in pixels. The pivot is
// written in viewBox coordinates but stored from the top left corner: with the viewBox "10 20 64
// 32" the default centre is 42, 36 and is stored as 32, 16.
SpriteFile::Shape ShapeOf(const xmlNode* node, float fileScale) {
    const auto box = Numbers<4>(node, "viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) Fail(node, "a sprite needs a viewBox with a size");
    const auto [left, top, width, height] = *box;
    const auto pivot = Numbers<2>(node, "data-pivot").value_or(std::array{left + width / 2, top + height / 2});
    const auto border = Numbers<4>(node, "data-border").value_or(std::array<float, 4>{});
    // Order is left, top, right, bottom. Opposite sides may meet but not overlap.
    if (std::ranges::min(border) < 0 || border[0] + border[2] > width || border[1] + border[3] > height)
        Fail(node, "data-border does not fit the sprite");
    // The sprite's own scale wins over the one for the file.
    const float scale = Numbers<1>(node, "data-scale").value_or(std::array{fileScale})[0];
    if (scale <= 0 || std::max(width, height) * scale > LargestSide)
        Fail(node, fmt::format("data-scale must be above 0 and keep the sprite within {} pixels", LargestSide));
    // Rounded, but never to an empty bitmap: a side of 0.2 at scale 2 rounds to 0 and becomes 1.
    const auto pixels = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    return {width, height, pivot[0] - left, pivot[1] - top, border, pixels(width), pixels(height)};
}

// Place and Render must agree on this id. The prefix sets it apart from the symbol's own, as
// "coin" gives "cooked--coin".
std::string PlacementId(const std::string& symbol) { return "cooked--" + symbol; }

// A symbol is drawn only where it is used, so each gets one use that fills its bitmap.
void Place(xmlNode* root, const Drawing::Figure& figure) {
    // The two axes are scaled apart because the pixel size is rounded: 33.3 by 10 at scale 2 has
    // 67 by 20 pixels, so it needs about 2.012 across and 2 down to fill them.
    const SpriteFile::Shape& shape = figure.shape;
    // The element must share the root's namespace, or the renderer would not take it for an SVG
    // element.
    xmlNode* use = xmlNewChild(root, root->ns, Xml("use"), nullptr);
    const auto set = [&](const char* name, const std::string& value) {
        xmlSetProp(use, Xml(name), Xml(value.c_str()));
    };
    set("id", PlacementId(figure.name));
    set("href", "#" + figure.name);
    set("width", fmt::to_string(shape.width));
    set("height", fmt::to_string(shape.height));
    set("transform", fmt::format("scale({} {})", shape.pixelWidth / shape.width, shape.pixelHeight / shape.height));
}

}  // namespace

Drawing::Drawing(std::string_view svg) : _handle(nullptr, g_object_unref) {
    const Document document = Parse(svg);
    xmlNode* root = xmlDocGetRootElement(document.get());
    // Comes before Place, so that only the ids and references written in the file are judged.
    CheckReferences(root);
    const float fileScale = Numbers<1>(root, "data-scale").value_or(std::array{DefaultScale})[0];

    // Only direct children of the root count; a symbol nested deeper is not a sprite.
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, Xml("symbol"))) continue;
        const std::string id = Attribute(node, "id").value_or("");
        if (id.empty() || id.find('/') != std::string::npos) Fail(node, "a symbol needs an id, without a slash");
        // A leading underscore keeps a symbol out of the sprites, while the others can still use
        // it.
        if (!id.starts_with('_')) _figures.push_back({id, ShapeOf(node, fileScale)});
    }

    if (_figures.empty()) {
        _figures.push_back({"", ShapeOf(root, fileScale)});
        // The bitmap's rounded size can differ a little in proportion from the viewBox. Stretching
        // fills it, where the default would leave a thin empty edge.
        xmlSetProp(root, Xml("preserveAspectRatio"), Xml("none"));
    } else {
        for (const Figure& figure : _figures) Place(root, figure);
        // Place has already scaled each symbol to pixels, and a viewBox on the root would scale it
        // a second time.
        xmlUnsetProp(root, Xml("viewBox"));
    }
    // Without a size of its own, the document takes that of the viewport passed to Render.
    xmlUnsetProp(root, Xml("width"));
    xmlUnsetProp(root, Xml("height"));

    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &text, &size);
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(text, size, &error));
    // The handle has parsed the whole text by now, so the buffer can go, whether or not loading
    // worked.
    xmlFree(text);
    if (!_handle) Fail(error);
}

// Draws the figure at its full pixel size on a transparent surface that the caller then owns. The
// figure must come from this same drawing, as it is looked up by name.
Surface Drawing::Render(const Figure& figure) const {
    const int width = figure.shape.pixelWidth, height = figure.shape.pixelHeight;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const Pen pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const std::string layer = "#" + PlacementId(figure.name);
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(_handle.get(), pen.get(), figure.name.empty() ? nullptr : layer.c_str(), &viewport,
                                  &error))
        Fail(error);
    // Cairo asks for a flush before the pixels are read straight from memory, as the cooker does.
    cairo_surface_flush(surface.get());
    return surface;
}
