#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A stretch of a text, in bytes, and what the tags around it ask for.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    std::optional<glm::vec4> color;
    std::optional<float> size;
    bool bold = false;
};

// A text with its tags taken out: valid UTF-8, covered from end to end by spans.
struct RichText {
    std::string text;
    std::vector<TextSpan> spans;
};

// Reads <b>, <size=30>, <size=80%>, <color=red>, <color=#rrggbb>, <color=#rrggbbaa> and <br>. A tag that is never
// closed holds to the end. Anything else in angle brackets, a closing tag that closes nothing included, stays as text,
// and bytes that are not UTF-8 become the replacement character. Percentages are of `baseSize`.
RichText ParseRichText(std::string_view markup, float baseSize);

// The same without looking for tags, for what a player has typed.
RichText PlainText(std::string_view text);
