/*
 * Keeps a GUID as 16 bytes in the order its digits are written and converts it at the edges. The
 * stored byte form passes through SwapFields on the way in and again on the way out, while Parse
 * and ToString go through the bytes in order and share StartsGroup for the hyphens.
 */
#include "engine/system/guid.h"

#include <algorithm>
#include <charconv>

#include "engine/core/random.h"
#include "engine/text/format.h"

namespace {

bool StartsGroup(size_t byte) { return byte == 4 || byte == 6 || byte == 8 || byte == 10; }

// Its own inverse, so one function serves both directions: 33 22 11 00 55 44 becomes 00 11 22 33
// 44 55, and back.
Guid::ByteArray SwapFields(Guid::ByteArray bytes) {
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

}  // namespace

Guid::Guid(const ByteArray& bytes) : _digits(SwapFields(bytes)) {}

Guid Guid::NewGuid() {
    Guid guid;
    for (auto& byte : guid._digits) byte = static_cast<std::uint8_t>(Random::Range(0, 256));
    // The version and variant that mark a random GUID.
    guid._digits[6] = (guid._digits[6] & 0x0F) | 0x40;
    guid._digits[8] = (guid._digits[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool grouped = text.size() == 36;
    if (!grouped && text.size() != 32) return std::nullopt;
    Guid guid;
    const char* next = text.data();
    for (size_t i = 0; i < guid._digits.size(); ++i, next += 2) {
        if (grouped && StartsGroup(i) && *next++ != '-') return std::nullopt;
        // Both characters must be hexadecimal: "4g" stops after one and is refused.
        if (std::from_chars(next, next + 2, guid._digits[i], 16).ptr != next + 2) return std::nullopt;
    }
    return guid;
}

Guid::ByteArray Guid::Bytes() const { return SwapFields(_digits); }

std::string Guid::ToString(std::string_view format) const {
    std::string text;
    for (size_t i = 0; i < _digits.size(); ++i) {
        if (format != "N" && StartsGroup(i)) text += '-';
        text += ToText(_digits[i], "x2");
    }
    return text;
}
