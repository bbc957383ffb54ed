/*
 * Scans texts for numbered placeholders, known tags and Latin words. Placeholders are read
 * strictly, and a bad brace throws, whereas something in angle brackets that is no known tag is
 * passed over as plain text. LatinWordsOf relies on TagsOf to strip the tags first.
 */
#include "utils/localization/authoring/text_placeholders.h"

#include "engine/text/utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>
#include <stdexcept>

namespace {

// The number of a placeholder, given what stands between its braces.
std::optional<int> NumberOf(std::string_view inside) {
    // Needed for "{0:{1}", which would otherwise pass as placeholder 0 with the format "{1".
    if (inside.find('{') != inside.npos) return std::nullopt;
    const std::string_view head = inside.substr(0, inside.find(':'));
    const char* const end = head.data() + head.size();
    int number = 0;
    int alignment = 0;
    auto parsed = std::from_chars(head.data(), end, number);
    if (parsed.ec == std::errc() && parsed.ptr != end && *parsed.ptr == ',') {
        parsed = std::from_chars(parsed.ptr + 1, end, alignment);
    }
    // The number and the alignment must use up the whole head: "1,-4" gives 1, while "", "0," and
    // "0x" give nothing. The minus sign is tested separately because from_chars accepts "-1".
    if (parsed.ec != std::errc() || parsed.ptr != end || head.starts_with('-')) return std::nullopt;
    return number;
}

}  // namespace

std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> numbers;
    for (size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}")) {
        text.remove_prefix(at);
        // Doubled braces are literal and are skipped in pairs from the left: "{{{0}}}" yields 0,
        // and "{{0}}" yields nothing.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(2);
            continue;
        }
        const size_t close = text.find('}');
        // The position is 0 when the text now starts with a lone closing brace.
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

namespace {
// A tag that the labels read, such as "<color=red>" or "</b>"; nothing else in angle brackets.
bool IsTag(std::string_view candidate) {
    std::string_view name = candidate.substr(1, candidate.size() - 2);
    if (name.starts_with('/')) name.remove_prefix(1);
    name = name.substr(0, name.find('='));
    for (const std::string_view tag : {"b", "br", "size", "color"}) {
        if (name == tag) return true;
    }
    return false;
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::vector<std::string> TagsOf(std::string_view text) {
    std::vector<std::string> tags;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const size_t close = text.find_first_of("<>", open + 1);
        // A second opening bracket before any closing one means that this one starts no tag. The
        // search resumes one character on, so a real tag after a stray bracket is still found.
        if (close == text.npos || text[close] != '>') continue;
        if (const std::string_view candidate = text.substr(open, close - open + 1); IsTag(candidate))
            tags.emplace_back(candidate);
    }
    return tags;
}

std::vector<std::string> LatinWordsOf(std::string_view text) {
    std::string shown(text);
    // A space, not nothing, so that the words on both sides of a line-break tag do not run
    // together.
    for (const std::string& tag : TagsOf(text)) shown = Replace(shown, tag, " ");
    std::vector<std::string> words;
    bool inPlaceholder = false;
    std::string word;
    // The added space flushes a word that ends the text.
    for (const char c : shown + " ") {
        if (c == '{') inPlaceholder = true;
        if (!inPlaceholder && IsLatinLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
        if (c == '}') inPlaceholder = false;
    }
    return words;
}
