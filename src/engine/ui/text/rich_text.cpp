/*
 * Turns markup into text without tags plus spans that say how each stretch is drawn. The input
 * first becomes valid UTF-8, then Parser cuts it at angle brackets: a known tag changes a stack of
 * colours, sizes or bold marks or adds a line break, and other pieces are appended in the style on
 * top of those stacks. PlainText shares the UTF-8 step but skips the parser.
 */
#include "engine/ui/text/rich_text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr float LargestSize = 1000;

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Tuned to read well on the menus' indigo rather than to be pure.
constexpr NamedColor NamedColors[] = {
    {"white", 0xffffffff},  {"black", 0x000000ff}, {"grey", 0xaab2c8ff},   {"red", 0xff5a4fff},  {"orange", 0xffb02eff},
    {"yellow", 0xffd54aff}, {"green", 0x5fe07dff}, {"purple", 0xc06bffff}, {"blue", 0x4aa8ffff}, {"cyan", 0x5ef2ffff},
};

// Red sits in the highest byte and alpha in the lowest, so 0xff5a4fff gives about (1, 0.35, 0.31,
// 1).
glm::vec4 Unpack(uint32_t rgba) {
    return glm::vec4(rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff) / 255.0f;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    for (const NamedColor& color : NamedColors)
        if (color.name == value) return Unpack(color.rgba);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // Six digits lack alpha, so they move up a byte and get ff: #ff0000 becomes 0xff0000ff.
    return Unpack(value.size() == 7 ? digits << 8 | 0xff : digits);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const char* end = value.data() + value.size() - percent;
    float size = 0;
    // An empty value, a bare % and a number too large for a float all leave size at 0 and fail
    // here; the negated test turns away NaN as well.
    if (std::from_chars(value.data(), end, size).ptr != end || !(size > 0)) return std::nullopt;
    return std::min(percent ? size * baseSize / 100 : size, LargestSize);
}

std::string MakeValid(std::string_view text) {
    // A default string_view holds a null pointer, for which GLib would return null rather than a
    // string.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

// Each kind of tag nests on its own, so "<b><color=red></b></color>" is as good as the tidy order.
class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at 1, so every pass takes at least one character and the loop
            // ends. In "a<<b>" the pieces are "a", "<" and the tag "<b>".
            const size_t next = std::min(markup.find_first_of("<>", 1), markup.size());
            const bool bracketed = markup[0] == '<' && next < markup.size() && markup[next] == '>';
            if (bracketed && ApplyTag(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                Append(markup.substr(0, next));
                markup.remove_prefix(next);
            }
        }
        return std::move(_result);
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that failed to parse pushes nothing, and the false makes Parse keep the tag as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string_view name = tag.substr(0, equals);
        // Without an = the start would lie past the end and substr would throw, hence the clamp;
        // value is then empty.
        std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (name == "color") return Open(_colors, ParseColor(value));
        if (name == "size") return Open(_sizes, ParseSize(value, _baseSize));
        if (tag == "b") return Open(_bold, std::optional(true));
        if (tag == "/b") return Close(_bold);
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag == "br") Append("\n");
        return tag == "br";
    }

    // Spans come out in text order with no gaps, which the search by span end in text_shaper.cpp
    // relies on.
    void Append(std::string_view text) {
        TextSpan span;
        span.begin = _result.text.size();
        _result.text += text;
        span.end = _result.text.size();
        if (!_colors.empty()) span.color = _colors.back();
        if (!_sizes.empty()) span.size = _sizes.back();
        span.bold = !_bold.empty();
        _result.spans.push_back(span);
    }

    float _baseSize;
    RichText _result;
    std::vector<glm::vec4> _colors;
    std::vector<float> _sizes;
    std::vector<bool> _bold;
};

}  // namespace

RichText ParseRichText(std::string_view markup, float baseSize) { return Parser(baseSize).Parse(MakeValid(markup)); }

RichText PlainText(std::string_view text) {
    RichText result;
    result.text = MakeValid(text);
    result.spans.emplace_back().end = result.text.size();
    return result;
}
