#pragma once

#include <cstdint>
#include <stdexcept>

// The vocabulary of the published MS-NRBF stream format, in which text tables and persistent values are stored.
namespace Nrbf {

enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// A number or flag, as its little-endian bits.
struct Primitive {
    PrimitiveType type;
    uint64_t bits;
};

// The bytes are not a well-formed message.
struct ReadError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The message is well formed, but holds another type than the one asked for.
struct CastError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The number of bytes a primitive takes, or 0 for those whose length varies.
constexpr int FixedSize(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: return 0;
    }
}

}  // namespace Nrbf
