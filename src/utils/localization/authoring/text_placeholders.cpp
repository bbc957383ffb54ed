#include "utils/localization/authoring/text_placeholders.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

// The number of a placeholder, given what stands between its braces.
std::optional<int> NumberOf(std::string_view inside) {
    if (inside.find('{') != inside.npos) return std::nullopt;
    const std::string_view head = inside.substr(0, inside.find(':'));
    const char* const end = head.data() + head.size();
    int number = 0;
    int alignment = 0;
    auto parsed = std::from_chars(head.data(), end, number);
    if (parsed.ec == std::errc() && parsed.ptr != end && *parsed.ptr == ',') {
        parsed = std::from_chars(parsed.ptr + 1, end, alignment);
    }
    if (parsed.ec != std::errc() || parsed.ptr != end || head.starts_with('-')) return std::nullopt;
    return number;
}

}  // namespace

std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> numbers;
    for (size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}")) {
        text.remove_prefix(at);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(2);
            continue;
        }
        const size_t close = text.find('}');
        const bool isClosedPair = close != 0 && close != text.npos;
        const std::optional<int> number = isClosedPair ? NumberOf(text.substr(1, close - 1)) : std::nullopt;
        if (!number) {
            throw std::invalid_argument(fmt::format("bad placeholder \"{}\"", text.substr(0, isClosedPair ? close + 1 : 1)));
        }
        numbers.insert(*number);
        text.remove_prefix(close + 1);
    }
    return numbers;
}
