#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/guid.h"
#include "utils/persistence/bits/bit_stream.h"

// A text is a presence bit, an 8-bit length and that many UTF-16 units. Longer texts and arrays are cut at 255.
namespace SerializationStringExtensions {

inline constexpr int STRING_BITS_COUNT = 8;
inline constexpr int STRING_MAX_COUNT = 255;
inline constexpr int CHAR_BITS_COUNT = 16;
inline constexpr int MAX_STRING_ARRAY_BITS_COUNT = 8;

using OptionalText = std::optional<std::string>;

// The length field and the units; the presence bit is not counted.
int CountBitsToSerialize(std::string_view text);

OptionalText ReadStringAsBits(ConstBitBuffer buffer, BitCursor& cursor);
void WriteStringAsBits(BitBuffer buffer, const OptionalText& text, BitCursor& cursor);
void SerializeStringAsBits(BitBuffer buffer, bool read, OptionalText& text, BitCursor& cursor);
// An absent or empty text costs one bit, and reading that leaves `text` as it was.
void SerializeStringAsBitsIfValid(BitBuffer buffer, bool read, OptionalText& text, BitCursor& cursor);
void SerializeStringArrayAsBits(BitBuffer buffer, bool read, std::optional<std::vector<OptionalText>>& texts, BitCursor& cursor);

}  // namespace SerializationStringExtensions

namespace SerializationGuidExtensions {

inline constexpr int GUID_BYTES = 16;

void SerializeGuidAsBits(BitBuffer buffer, bool read, Guid& guid, BitCursor& cursor);
// The empty GUID costs one bit, and reading that leaves `guid` as it was.
void SerializeGuidAsBitsIfValid(BitBuffer buffer, bool read, Guid& guid, BitCursor& cursor);

}  // namespace SerializationGuidExtensions
