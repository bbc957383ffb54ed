#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/text/text_language.h"

struct IsolatedText;
struct RichText;
struct _cairo_font_face;
struct _PangoContext;
struct _PangoFont;
struct _PangoLayout;

// Everything that decides where the glyphs of a text go.
struct TextRequest {
    std::string text;
    std::string family;
    float size = 24;
    bool bold = false;
    bool rich = true;
    float wrapWidth = 0;  // 0 never wraps
    float lineSpacing = 1;
    TextLanguage language;

    auto operator<=>(const TextRequest&) const = default;
};

struct ShapedGlyph {
    _cairo_font_face* face;  // kept alive by the shaper
    uint32_t index;
    float size;
    glm::vec2 offset;  // from the left end of its line's baseline, y up
    std::optional<glm::vec4> color;
    size_t byte;  // where its character starts in the text without tags
    // For a character that text read from the right draws mirrored, such as "(", the one whose shape it has: "(" or
    // ")". Otherwise 0.
    char32_t drawnAs = 0;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    float baseline = 0;  // how far below the top of the text
    bool rightToLeft = false;
};

// A text broken into lines of placed glyphs, in the units of its font size.
struct ShapedText {
    std::vector<ShapedLine> lines;
    glm::vec2 size{0};
    float fontSize = 0;  // of the text that has no size of its own
};

// Turns texts into glyphs with Pango: font fallback, joining, right-to-left order and line breaks by the language. No pixel is touched,
// and the result does not depend on the window's size. Recent results are remembered, so the damage numbers of a fight
// are mostly look-ups.
class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    std::shared_ptr<const ShapedText> Shape(const TextRequest& request);

private:
    ShapedText ShapeAfresh(const TextRequest& request);
    ShapedText ReadLines(_PangoLayout* layout, const IsolatedText& text, const TextRequest& request);
    _cairo_font_face* FaceOf(_PangoFont* font);
    void MeetFamily(const std::string& family);
    void WarnIfMissing(const std::string& family);

    _PangoContext* _context;
    std::map<_PangoFont*, _cairo_font_face*> _faces;
    std::set<std::string> _checkedFamilies;

    // Two generations: when the newer is full the older is dropped, with whatever was not asked for meanwhile.
    using Cache = std::map<TextRequest, std::shared_ptr<const ShapedText>>;
    Cache _recent;
    Cache _older;
};
