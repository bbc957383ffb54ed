/*
 * Turns UTF-8 text into UTF-16 units and moves those, and GUIDs, through a bit buffer. One cursor
 * is handed on from field to field, and nothing in the bits names a field, so reads must come in
 * the order of the writes. The functions that take `read` run the same steps both ways, which
 * keeps the two layouts alike.
 */
#include "utils/persistence/bits/bit_stream_text.h"

#include <algorithm>

#include "engine/text/utf8.h"

using namespace SerializationBitExtensions;
using namespace SerializationUIntExtensions;

namespace SerializationStringExtensions {
namespace {

constexpr char32_t kFirstPairedPoint = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kSurrogateBits = 0x3FF;

// A code point from 0x10000 up takes two units: U+1F600 is 0xF600 past that start, which gives
// 0xD83D and 0xDE00.
std::u16string UnitsToWrite(std::string_view text) {
    std::u16string units;
    for (const char32_t point : DecodeUtf8(text)) {
        if (point < kFirstPairedPoint) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(kHighSurrogate + ((point - kFirstPairedPoint) >> 10));
            // The start need not be subtracted here, because the low ten bits of 0x10000 are
            // clear.
            units += static_cast<char16_t>(kLowSurrogate + (point & kSurrogateBits));
        }
    }
    // The length field has 8 bits and cannot state more than 255. The cut counts units, not
    // characters.
    return units.substr(0, STRING_MAX_COUNT);
}

// Half a pair, as the cut at 255 units can leave, becomes U+FFFD.
std::string TextOfUnits(std::u16string_view units) {
    // The bounds check lets the loop ask about the unit after the last one.
    const auto is = [&](size_t i, char16_t kind) { return i < units.size() && (units[i] & ~kSurrogateBits) == kind; };
    std::u32string points;
    for (size_t i = 0; i < units.size(); ++i) {
        if (is(i, kHighSurrogate) && is(i + 1, kLowSurrogate)) {
            // Reverses the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600.
            points += kFirstPairedPoint + ((units[i] & kSurrogateBits) << 10) + (units[i + 1] & kSurrogateBits);
            ++i;
        } else {
            points += is(i, kHighSurrogate) || is(i, kLowSurrogate) ? U'\uFFFD' : units[i];
        }
    }
    return EncodeUtf8(points);
}

}  // namespace

// Converts the text just as the writer does, so the cut and the pairs are counted: "ab" and a lone
// U+1F600 both take 8 + 2 * 16 = 40 bits.
int CountBitsToSerialize(std::string_view text) {
    return STRING_BITS_COUNT + CHAR_BITS_COUNT * static_cast<int>(UnitsToWrite(text).size());
}

OptionalText ReadStringAsBits(ConstBitBuffer buffer, BitCursor& cursor) {
    if (!ReadBit(buffer, cursor)) return std::nullopt;
    std::u16string units(ReadUIntAsBits(buffer, cursor, STRING_BITS_COUNT), 0);
    for (char16_t& unit : units) unit = static_cast<char16_t>(ReadUIntAsBits(buffer, cursor, CHAR_BITS_COUNT));
    return TextOfUnits(units);
}

// An empty text still writes its length of 0, so it reads back as empty and not as absent.
void WriteStringAsBits(BitBuffer buffer, const OptionalText& text, BitCursor& cursor) {
    WriteBit(buffer, text.has_value(), cursor);
    if (!text) return;
    const std::u16string units = UnitsToWrite(*text);
    WriteUIntAsBits(buffer, static_cast<int>(units.size()), cursor, STRING_BITS_COUNT);
    for (const char16_t unit : units) WriteUIntAsBits(buffer, unit, cursor, CHAR_BITS_COUNT);
}

void SerializeStringAsBits(BitBuffer buffer, bool read, OptionalText& text, BitCursor& cursor) {
    if (read) {
        text = ReadStringAsBits(buffer, cursor);
    } else {
        WriteStringAsBits(buffer, text, cursor);
    }
}

// This bit comes before the text's own presence bit, so "a" takes 1 + 1 + 8 + 16 = 26 bits.
void SerializeStringAsBitsIfValid(BitBuffer buffer, bool read, OptionalText& text, BitCursor& cursor) {
    bool isValid = text && !text->empty();
    SerializeBit(buffer, read, isValid, cursor);
    if (isValid) SerializeStringAsBits(buffer, read, text, cursor);
}

void SerializeStringArrayAsBits(BitBuffer buffer, bool read, std::optional<std::vector<OptionalText>>& texts, BitCursor& cursor) {
    bool isPresent = texts.has_value();
    SerializeBit(buffer, read, isPresent, cursor);
    // When reading, a clear bit discards whatever the caller's array held.
    if (!isPresent) {
        texts.reset();
        return;
    }
    // When reading, this is only a starting value, which the stored count replaces.
    int count = texts ? static_cast<int>(std::min<size_t>(texts->size(), STRING_MAX_COUNT)) : 0;
    SerializeUIntAsBits(buffer, read, count, cursor, MAX_STRING_ARRAY_BITS_COUNT);
    // Must follow the count and precede the loop, which indexes the new elements.
    if (read) texts.emplace(count);
    for (int i = 0; i < count; ++i) SerializeStringAsBits(buffer, read, (*texts)[i], cursor);
}

}  // namespace SerializationStringExtensions

namespace SerializationGuidExtensions {

static_assert(GUID_BYTES == sizeof(Guid::ByteArray));

void SerializeGuidAsBits(BitBuffer buffer, bool read, Guid& guid, BitCursor& cursor) {
    Guid::ByteArray bytes = guid.Bytes();
    for (uint8_t& byte : bytes) SerializeByteAsBits(buffer, read, byte, cursor, 8);
    // Reading takes effect here, since the loop works on a copy of the bytes.
    guid = Guid(bytes);
}

void SerializeGuidAsBitsIfValid(BitBuffer buffer, bool read, Guid& guid, BitCursor& cursor) {
    bool isValid = !guid.IsEmpty();
    SerializeBit(buffer, read, isValid, cursor);
    if (isValid) SerializeGuidAsBits(buffer, read, guid, cursor);
}

}  // namespace SerializationGuidExtensions
