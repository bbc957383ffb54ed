/*
 * Reads, checks, converts and edits UTF-8 text. The functions that look at letters go through
 * ForEachCodePoint, which reports a malformed sequence as a negative code point, and each caller
 * decides what becomes of it: the bytes are kept, replaced or counted as one. Split, Join and
 * Replace work on plain bytes instead.
 */
#include "engine/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Calls visit(code point, its bytes) along the text. The code point of a malformed sequence is negative.
template <class Visitor>
void ForEachCodePoint(std::string_view text, Visitor visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        UChar32 codePoint = 0;
        // Moves next on by at least one byte even over malformed input, so the loop ends.
        U8_NEXT(bytes, next, text.size(), codePoint);
        visit(codePoint, text.substr(start, next - start));
    }
}

void Append(std::string& text, char32_t codePoint) {
    // U8_APPEND_UNSAFE checks nothing, so surrogates and values past the last code point are
    // replaced before it.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

// map turns one code point into one, so "ß" keeps its form in capitals. The byte length may still
// change: "ı" takes two bytes and its capital "I" one.
std::string MapLetters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    result.reserve(text.size());
    ForEachCodePoint(text, [&](UChar32 codePoint, std::string_view bytes) {
        if (codePoint < 0) {
            result += bytes;
        } else {
            Append(result, map(codePoint));
        }
    });
    return result;
}

std::string Padding(std::string_view text, int width, char fill) {
    // Text that is already as wide as asked gets no padding and is not cut.
    return std::string(std::max(0, width - CodePointCount(text)), fill);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    ForEachCodePoint(text, [&](UChar32 codePoint, std::string_view) { valid &= codePoint >= 0; });
    return valid;
}

std::string ToValidUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    ForEachCodePoint(text, [&](UChar32 codePoint, std::string_view) {
        result += codePoint < 0 ? ReplacementCharacter : static_cast<char32_t>(codePoint);
    });
    return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t codePoint : codePoints) Append(result, codePoint);
    return result;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    ForEachCodePoint(text, [&](UChar32, std::string_view) { ++count; });
    return count;
}

std::string ToUpper(std::string_view text) { return MapLetters(text, u_toupper); }
std::string ToLower(std::string_view text) { return MapLetters(text, u_tolower); }
// Comparing capitals makes "i" and "ı" equal, since both have "I".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }
bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string Trim(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    ForEachCodePoint(text, [&](UChar32 codePoint, std::string_view bytes) {
        // White space moves neither end; a later letter then takes in whatever lies between, so
        // inner spaces stay.
        if (codePoint >= 0 && u_isUWhiteSpace(codePoint)) return;
        if (!begin) begin = bytes.data();
        end = bytes.data() + bytes.size();
    });
    return begin ? std::string(begin, end) : std::string();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty parts by default: "a,,b" with ";" for "," gives "a;;b".
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }
std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, ESplit mode) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would match at once without moving on, so the text becomes a single
        // part.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // An empty text gives one empty part with KeepEmpty and none with SkipEmpty.
        if (!part.empty() || mode == ESplit::KeepEmpty) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, ESplit mode) {
    return Split(text, std::string_view(&separator, 1), mode);
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += separator;
        result += parts[i];
    }
    return result;
}
