#include "utils/persistence/bits/bit_stream_float.h"

#include "utils/math/qev_math.h"

using namespace SerializationBitExtensions;
using namespace SerializationUIntExtensions;

namespace {

float TwoToThe(uint8_t bits) { return std::ldexp(1.f, bits); }

}  // namespace

namespace SerializationFloatExtensions {

float ReadFloatAsFixedAsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits, float min, float max) {
    const auto steps = static_cast<float>(ReadUIntAsBits(buffer, place, bits));
    const float step = (max - min) / (TwoToThe(bits) - 1);
    // Not 1 / step, whose rounding would make 255 steps per unit come out as 254.
    const float stepsPerUnit = (TwoToThe(bits) - 1) / (max - min);
    const auto scale = static_cast<float>(Qev::Math::Base10(std::isfinite(stepsPerUnit) ? std::max(ToInt(stepsPerUnit), 1) : 1));
    return Round((step * steps + min) * scale) / scale;
}

void WriteFloatAsFixedAsBits(BitBuffer buffer, float value, BitPlace place, uint8_t bits, float min, float max) {
    WriteUIntAsBits(buffer, RoundToInt(InverseLerp(min, max, value) * (TwoToThe(bits) - 1)), place, bits);
}

void SerializeFloatAsFixedAsBits(BitBuffer buffer, bool read, float& value, BitCursor& cursor, uint8_t bits, float min, float max) {
    if (read) {
        value = ReadFloatAsFixedAsBits(buffer, cursor, bits, min, max);
    } else {
        WriteFloatAsFixedAsBits(buffer, value, cursor, bits, min, max);
    }
}

float ConditionalReadFloatAsFixedAsBits(ConstBitBuffer buffer, bool& isPresent, BitCursor& cursor, uint8_t bits, float min, float max, float defaultValue) {
    isPresent = ReadBit(buffer, cursor);
    return isPresent ? ReadFloatAsFixedAsBits(buffer, cursor, bits, min, max) : defaultValue;
}

void ConditionalWriteFloatAsFixedAsBits(BitBuffer buffer, float value, bool isPresent, BitCursor& cursor, uint8_t bits, float min, float max) {
    WriteBit(buffer, isPresent, cursor);
    if (isPresent) WriteFloatAsFixedAsBits(buffer, value, cursor, bits, min, max);
}

void ConditionalWriteFloatAsFixedAsBits(BitBuffer buffer, float value, float ignoredValue, BitCursor& cursor, uint8_t bits, float min, float max) {
    ConditionalWriteFloatAsFixedAsBits(buffer, value, !Approximately(value, ignoredValue), cursor, bits, min, max);
}

void ConditionalSerializeFloatAsFixedAsBits(BitBuffer buffer, bool read, float& value, bool& isPresent, BitCursor& cursor, uint8_t bits, float min, float max, float defaultValue) {
    if (read) {
        value = ConditionalReadFloatAsFixedAsBits(buffer, isPresent, cursor, bits, min, max, defaultValue);
    } else {
        ConditionalWriteFloatAsFixedAsBits(buffer, value, isPresent, cursor, bits, min, max);
    }
}

}  // namespace SerializationFloatExtensions

namespace SerializationVector3Extensions {

Vec3 ReadNormalizedVector3AsBits(ConstBitBuffer buffer, BitPlace place, uint8_t bits) {
    const uint8_t pitchBits = bits / 2;
    const uint8_t yawBits = bits - pitchBits;
    BitCursor cursor{place.Claim(bits)};
    const float yaw = PI_2 * ReadUIntAsBits(buffer, cursor, yawBits) / TwoToThe(yawBits);
    const float pitch = ReadUIntAsBits(buffer, cursor, pitchBits) * Pi / (TwoToThe(pitchBits) - 2) - HALF_PI;
    return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

void WriteNormalizedVector3AsBits(BitBuffer buffer, Vec3 value, BitPlace place, uint8_t bits) {
    const uint8_t pitchBits = bits / 2;
    const uint8_t yawBits = bits - pitchBits;
    const float yaw = std::atan2(value.x, value.z);
    const float pitch = std::atan2(value.y, std::hypot(value.x, value.z));
    BitCursor cursor{place.Claim(bits)};
    WriteUIntAsBits(buffer, RadPositiveToInt(RadPositiveRange(yaw), yawBits), cursor, yawBits);
    WriteUIntAsBits(buffer, HalfRadPositiveToInt((pitch + HALF_PI) * 2, pitchBits), cursor, pitchBits);
}

void SerializeNormalizedVector3AsBits(BitBuffer buffer, bool read, Vec3& value, BitCursor& cursor, uint8_t bits) {
    if (read) {
        value = ReadNormalizedVector3AsBits(buffer, cursor, bits);
    } else {
        WriteNormalizedVector3AsBits(buffer, value, cursor, bits);
    }
}

float RadPositiveRange(float angle) { return std::fmod(PI_2 + angle, PI_2); }

float RadSafePositiveRange(float angle) { return RadPositiveRange(std::fmod(angle, PI_2)); }

int RadToInt(float angle, uint8_t bits) { return RadPositiveToInt(RadSafePositiveRange(angle), bits); }

int RadPositiveToInt(float angle, uint8_t bits) { return RoundToInt(angle / PI_2 * TwoToThe(bits)); }

int HalfRadPositiveToInt(float angle, uint8_t bits) { return RoundToInt(angle / PI_2 * (TwoToThe(bits) - 2)); }

}  // namespace SerializationVector3Extensions
