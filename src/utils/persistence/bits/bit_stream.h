#pragma once

#include <cstdint>
#include <span>
#include <string>

// Packs values into a caller's bytes at arbitrary bit positions, for compact messages. Bit i lies in byte i / 8, least
// significant first. The buffer never grows: a position outside it throws std::out_of_range.
//
// Each value has a Write, a Read, and a Serialize that does one or the other by a flag, so that one function can
// describe a message for both directions:
//
//     void Describe(BitBuffer buffer, bool read, Shot& shot) {
//         BitCursor cursor;
//         SerializeBit(buffer, read, shot.critical, cursor);
//         SerializeUIntAsBits(buffer, read, shot.damage, cursor, 12);
//     }
using BitBuffer = std::span<uint8_t>;
using ConstBitBuffer = std::span<const uint8_t>;

// A position that moves past each field read or written through it.
struct BitCursor {
    int position = 0;
};

// Where a field lies: at a plain position, or at a cursor, which then advances.
class BitPlace {
public:
    BitPlace(int position) : _position(position) {}
    BitPlace(BitCursor& cursor) : _position(cursor.position), _cursor(&cursor) {}

    // The position of a field of this width.
    int Claim(int width) const {
        if (_cursor) _cursor->position = _position + width;
        return _position;
    }

private:
    int _position;
    BitCursor* _cursor = nullptr;
};

namespace SerializationBitExtensions {

bool ReadBit(ConstBitBuffer buffer, BitPlace place);
void WriteBit(BitBuffer buffer, bool value, BitPlace place);
void SerializeBit(BitBuffer buffer, bool read, bool& value, BitCursor& cursor);

}  // namespace SerializationBitExtensions

// Unsigned fields use at most 30 of their bits. A value too large for its field is written as the largest that fits.
namespace SerializationUIntExtensions {

int ReadUIntAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits);
uint8_t ReadByteAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits);
void WriteUIntAsBits(BitBuffer buffer, int value, BitPlace place, uint8_t bits);
void WriteByteAsBits(BitBuffer buffer, uint8_t value, BitPlace place, uint8_t bits);
void SerializeUIntAsBits(BitBuffer buffer, bool read, int& value, BitCursor& cursor, uint8_t bits);
void SerializeByteAsBits(BitBuffer buffer, bool read, uint8_t& value, BitCursor& cursor, uint8_t bits);

}  // namespace SerializationUIntExtensions

namespace SerializationExtensions {

void Clear(BitBuffer buffer);
// The bits from `start` on as "0" and "1"; those past the end read as "0".
std::string DebugBitMask(ConstBitBuffer buffer, int start, int count);
// The bytes as in "0A-FF".
std::string Debug(ConstBitBuffer bytes);

}  // namespace SerializationExtensions
