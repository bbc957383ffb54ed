#pragma once

#include "engine/core/math.h"
#include "utils/persistence/bits/bit_stream.h"

// A float is stored as one of 2^bits steps over a range. It reads back rounded to a decimal grid about as coarse as the
// step, and at few bits much coarser: 0.5 in 4 bits over 0 to 1 reads as 1.
namespace SerializationFloatExtensions {

float ReadFloatAsFixedAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits, float min, float max);
void WriteFloatAsFixedAsBits(BitBuffer buffer, float value, BitPlace place, uint8_t bits, float min, float max);
void SerializeFloatAsFixedAsBits(BitBuffer buffer, bool read, float& value, BitCursor& cursor, uint8_t bits, float min, float max);

// A conditional float is a presence bit, and the float only when that is set.
float ConditionalReadFloatAsFixedAsBits(ConstBitBuffer buffer, bool& isPresent, BitCursor& cursor, uint8_t bits, float min, float max, float defaultValue);
void ConditionalWriteFloatAsFixedAsBits(BitBuffer buffer, float value, bool isPresent, BitCursor& cursor, uint8_t bits, float min, float max);
// Present unless it is the ignored value.
void ConditionalWriteFloatAsFixedAsBits(BitBuffer buffer, float value, float ignoredValue, BitCursor& cursor, uint8_t bits, float min, float max);
void ConditionalSerializeFloatAsFixedAsBits(BitBuffer buffer, bool read, float& value, bool& isPresent, BitCursor& cursor, uint8_t bits, float min, float max, float defaultValue);

// The same over 0 to 1.

inline float ReadFloat01AsFixedAsBits(ConstBitBuffer buffer, BitCursor& cursor, uint8_t bits) {
    return ReadFloatAsFixedAsBits(buffer, cursor, bits, 0, 1);
}
inline void WriteFloat01AsFixedAsBits(BitBuffer buffer, float value, BitCursor& cursor, uint8_t bits) {
    WriteFloatAsFixedAsBits(buffer, value, cursor, bits, 0, 1);
}
inline float ConditionalReadFloat01AsFixedAsBits(ConstBitBuffer buffer, bool& isPresent, BitCursor& cursor, uint8_t bits, float defaultValue) {
    return ConditionalReadFloatAsFixedAsBits(buffer, isPresent, cursor, bits, 0, 1, defaultValue);
}
inline void ConditionalWriteFloat01AsFixedAsBits(BitBuffer buffer, float value, bool isPresent, BitCursor& cursor, uint8_t bits) {
    ConditionalWriteFloatAsFixedAsBits(buffer, value, isPresent, cursor, bits, 0, 1);
}
inline void ConditionalWriteFloat01AsFixedAsBits(BitBuffer buffer, float value, float ignoredValue, BitCursor& cursor, uint8_t bits) {
    ConditionalWriteFloatAsFixedAsBits(buffer, value, ignoredValue, cursor, bits, 0, 1);
}

}  // namespace SerializationFloatExtensions

// A unit vector is stored as its yaw and then its pitch, which share the bits (at least 4); an odd one goes to the yaw.
namespace SerializationVector3Extensions {

inline constexpr float PI_2 = 6.2831855f;
inline constexpr float HALF_PI = 1.5707964f;

Vec3 ReadNormalizedVector3AsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits);
void WriteNormalizedVector3AsBits(BitBuffer buffer, Vec3 value, BitPlace place, uint8_t bits);
void SerializeNormalizedVector3AsBits(BitBuffer buffer, bool read, Vec3& value, BitCursor& cursor, uint8_t bits);

// An angle in radians brought into 0 to 2 pi. Only the safe form bears angles below -2 pi.
float RadPositiveRange(float angle);
float RadSafePositiveRange(float angle);
// A full turn as 2^bits steps.
int RadToInt(float angle, uint8_t bits);
int RadPositiveToInt(float angle, uint8_t bits);
// A full turn as 2^bits - 2 steps: an even number, so that both ends and the middle are exact.
int HalfRadPositiveToInt(float angle, uint8_t bits);

}  // namespace SerializationVector3Extensions
