/*
 * Expands patterns with numbered placeholders. FormatList copies plain text and hands what lies
 * between two braces to FillPlaceholder, which picks the argument, has it written and pads the
 * result. Malformed pieces end in Reject, which throws with the whole pattern in its message.
 */
#include "engine/text/format.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/text/utf8.h"

namespace {

// Patterns come from translators; a slip there must not ask for gigabytes of spaces.
constexpr int MaxWidth = 1000;

[[noreturn]] void Reject(std::string_view pattern, std::string_view reason) {
    throw std::invalid_argument("Bad format \"" + std::string(pattern) + "\": " + std::string(reason));
}

std::string FillPlaceholder(std::string_view pattern, std::string_view placeholder,
                            std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    // The comma is sought only before the first colon, so {0:#,0} holds a grouped format and no
    // width. {0,5:F1} with 2.25 gives "2.3" behind two spaces.
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');

    const auto index = ParseInt(head.substr(0, comma));
    if (!index || *index < 0) Reject(pattern, "a placeholder needs an index");
    if (static_cast<size_t>(*index) >= arguments.size()) Reject(pattern, "too few arguments");
    const std::string text = arguments[*index].Write(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    if (comma == head.npos) return text;

    const auto width = ParseInt(head.substr(comma + 1));
    if (!width || *width < -MaxWidth || *width > MaxWidth) Reject(pattern, "bad width");
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            // Writes one brace; this step and the loop's own pass both of the pair.
            result += pattern[i++];
        } else {
            const size_t close = pattern.find('}', i);
            // The search starts at the brace itself, so a lone closing brace finds its own
            // position.
            if (close == pattern.npos || close == i) Reject(pattern, "unbalanced brace");
            result += FillPlaceholder(pattern, pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return result;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    // Each argument points at one of the caller's strings; only the list of pointers lives here.
    const std::vector<FormatArgument> erased(arguments.begin(), arguments.end());
    return FormatList(pattern, std::span<const FormatArgument>(erased));
}
