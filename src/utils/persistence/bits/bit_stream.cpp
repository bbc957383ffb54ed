#include "utils/persistence/bits/bit_stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "utils/math/mask_extensions.h"

namespace {

constexpr int kMaxValueBits = 30;

bool Holds(ConstBitBuffer buffer, int position) {
    return position >= 0 && static_cast<size_t>(position / 8) < buffer.size();
}

size_t ByteIndex(ConstBitBuffer buffer, int position) {
    if (!Holds(buffer, position)) {
        throw std::out_of_range(fmt::format("Bit {} lies outside a buffer of {} bytes", position, buffer.size()));
    }
    return position / 8;
}

}  // namespace

namespace SerializationBitExtensions {

bool ReadBit(ConstBitBuffer buffer, BitPlace place) {
    const int position = place.Claim(1);
    return MaskExtensions::AsMaskContainsID<int>(buffer[ByteIndex(buffer, position)], position % 8);
}

void WriteBit(BitBuffer buffer, bool value, BitPlace place) {
    const int position = place.Claim(1);
    uint8_t& byte = buffer[ByteIndex(buffer, position)];
    byte = static_cast<uint8_t>(MaskExtensions::AsMaskSet(byte, position % 8, value));
}

void SerializeBit(BitBuffer buffer, bool read, bool& value, BitCursor& cursor) {
    if (read) {
        value = ReadBit(buffer, cursor);
    } else {
        WriteBit(buffer, value, cursor);
    }
}

}  // namespace SerializationBitExtensions

namespace SerializationUIntExtensions {

using namespace SerializationBitExtensions;

int ReadUIntAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits) {
    const int start = place.Claim(bits);
    int value = 0;
    for (int k = 0; k < std::min<int>(bits, kMaxValueBits); ++k) value |= int{ReadBit(buffer, start + k)} << k;
    return value;
}

uint8_t ReadByteAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits) {
    return static_cast<uint8_t>(ReadUIntAsBits(buffer, place, bits));
}

void WriteUIntAsBits(BitBuffer buffer, int value, BitPlace place, uint8_t bits) {
    const int start = place.Claim(bits);
    const int width = std::min<int>(bits, kMaxValueBits);
    value = std::min(value, (1 << width) - 1);
    for (int k = 0; k < width; ++k) WriteBit(buffer, MaskExtensions::AsMaskContainsID(value, k), start + k);
}

void WriteByteAsBits(BitBuffer buffer, uint8_t value, BitPlace place, uint8_t bits) {
    WriteUIntAsBits(buffer, value, place, bits);
}

void SerializeUIntAsBits(BitBuffer buffer, bool read, int& value, BitCursor& cursor, uint8_t bits) {
    if (read) {
        value = ReadUIntAsBits(buffer, cursor, bits);
    } else {
        WriteUIntAsBits(buffer, value, cursor, bits);
    }
}

void SerializeByteAsBits(BitBuffer buffer, bool read, uint8_t& value, BitCursor& cursor, uint8_t bits) {
    int wide = value;
    SerializeUIntAsBits(buffer, read, wide, cursor, bits);
    value = static_cast<uint8_t>(wide);
}

}  // namespace SerializationUIntExtensions

namespace SerializationExtensions {

void Clear(BitBuffer buffer) { std::ranges::fill(buffer, 0); }

std::string DebugBitMask(ConstBitBuffer buffer, int start, int count) {
    std::string text;
    for (int position = start; position < start + count; ++position) {
        text += Holds(buffer, position) && SerializationBitExtensions::ReadBit(buffer, position) ? '1' : '0';
    }
    return text;
}

std::string Debug(ConstBitBuffer bytes) { return fmt::format("{:02X}", fmt::join(bytes, "-")); }

}  // namespace SerializationExtensions
