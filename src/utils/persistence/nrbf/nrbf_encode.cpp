/*
 * Writes a value as one whole message: a header naming the root's id, the root's record and
 * whatever it refers to, then the end mark. Writer knows only how each kind of field looks in
 * bytes; the Encode functions are responsible for the order of the fields, which must match what
 * Message's parser expects.
 */
#include <bit>
#include <string_view>

#include "utils/persistence/nrbf/nrbf_codec.h"

namespace Nrbf {
namespace {

// Stands both in the header and in the root's own record. It must not be 0, which in the header
// means a null root.
constexpr int32_t kRootId = 1;

// Appends the fields of records, each in the form its type has in the stream.
class Writer {
public:
    // After the record byte come the root's id, a header id, and the format version 1.0, the only
    // one the parser takes.
    explicit Writer(int32_t rootId) { Write(Record::StreamHeader, rootId, rootId == 0 ? 0 : -1, 1, 0); }

    // The C++ type of each argument picks its Put and so its size: an enum takes one byte, a plain
    // 1 takes four. The fold keeps the order of the arguments.
    void Write(const auto&... fields) { (Put(fields), ...); }

    // Moves the bytes out, so the writer is spent afterwards.
    std::vector<uint8_t> Finish() {
        Write(Record::MessageEnd);
        return std::move(_bytes);
    }

private:
    template <class Tag>
        requires std::is_enum_v<Tag>
    void Put(Tag tag) {
        _bytes.push_back(static_cast<uint8_t>(tag));
    }

    void Put(Primitive value) {
        // Lowest byte first: an Int32 of 300 becomes 2C 01 00 00. A type without a fixed size
        // would write nothing.
        for (int i = 0; i < FixedSize(value.type); ++i) _bytes.push_back(static_cast<uint8_t>(value.bits >> (8 * i)));
    }

    void Put(int32_t value) { Put(Primitive{PrimitiveType::Int32, static_cast<uint32_t>(value)}); }

    void Put(std::string_view text) {
        size_t length = text.size();
        // Seven bits of the length per byte, lowest first, the top bit saying that more follow:
        // 300 becomes AC 02.
        for (; length >= 0x80; length >>= 7) _bytes.push_back(static_cast<uint8_t>(length | 0x80));
        _bytes.push_back(static_cast<uint8_t>(length));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> _bytes;
};

// The counterpart of DecodeBoxed, which looks for this class name, member name and primitive type.
std::vector<uint8_t> EncodeBoxed(std::string_view className, Primitive value) {
    Writer out(kRootId);
    out.Write(Record::SystemClassWithMembersAndTypes, kRootId, className, 1, "m_value");
    out.Write(BinaryType::Primitive, value.type, value);
    return out.Finish();
}

}  // namespace

std::vector<uint8_t> EncodeNull() { return Writer(0).Finish(); }

std::vector<uint8_t> Encode(bool value) { return EncodeBoxed("System.Boolean", {PrimitiveType::Boolean, value}); }

std::vector<uint8_t> Encode(int32_t value) {
    return EncodeBoxed("System.Int32", {PrimitiveType::Int32, static_cast<uint32_t>(value)});
}

std::vector<uint8_t> Encode(int64_t value) {
    return EncodeBoxed("System.Int64", {PrimitiveType::Int64, static_cast<uint64_t>(value)});
}

std::vector<uint8_t> Encode(float value) {
    return EncodeBoxed("System.Single", {PrimitiveType::Single, std::bit_cast<uint32_t>(value)});
}

std::vector<uint8_t> Encode(double value) {
    return EncodeBoxed("System.Double", {PrimitiveType::Double, std::bit_cast<uint64_t>(value)});
}

std::vector<uint8_t> Encode(const std::string& value) {
    Writer out(kRootId);
    out.Write(Record::ObjectString, kRootId, value);
    return out.Finish();
}

std::vector<uint8_t> Encode(const TextDictionary& value) {
    const std::string textArgument = "[System.String, mscorlib]";
    const std::string bothArguments = "`2[" + textArgument + "," + textArgument + "]";
    const std::string dictionaryClass = "System.Collections.Generic.Dictionary" + bothArguments;
    const std::string pairClass = "System.Collections.Generic.KeyValuePair" + bothArguments;
    const std::string comparerClass = "System.Collections.Generic.GenericEqualityComparer`1[" + textArgument + "]";
    constexpr int32_t kComparerId = 2;
    constexpr int32_t kPairsId = 3;
    // The first pair is -4 and its texts 5 and 6; the next is -7 with 8 and 9. Steps of three keep
    // all ids apart.
    constexpr int32_t kFirstPairId = -4;  // Objects stored by value have negative ids.
    const auto count = static_cast<int32_t>(value.size());
    const bool hasPairs = count > 0;

    Writer out(kRootId);
    // The order is fixed: member count, names, all types, then the details of those types that
    // have any, then the values. `hasPairs` must add or drop the fourth member in each of these
    // groups alike, or the reader loses its place.
    out.Write(Record::SystemClassWithMembersAndTypes, kRootId, dictionaryClass, hasPairs ? 4 : 3);
    out.Write("Version", "Comparer", "HashSize");
    if (hasPairs) out.Write("KeyValuePairs");
    out.Write(BinaryType::Primitive, BinaryType::SystemClass, BinaryType::Primitive);
    if (hasPairs) out.Write(BinaryType::SystemClass);
    out.Write(PrimitiveType::Int32, comparerClass, PrimitiveType::Int32);
    if (hasPairs) out.Write(pairClass + "[]");
    // Both references point ahead to objects written below.
    out.Write(count, Record::MemberReference, kComparerId, count);
    if (hasPairs) out.Write(Record::MemberReference, kPairsId);

    out.Write(Record::SystemClassWithMembersAndTypes, kComparerId, comparerClass, 0);
    if (!hasPairs) return out.Finish();

    out.Write(Record::BinaryArray, kPairsId, ArrayShape::Single, 1, count, BinaryType::SystemClass, pairClass);
    int32_t id = -kFirstPairId;
    for (const auto& [key, text] : value) {
        // Only the first pair spells out its class; the later ones name the first pair's id and
        // reuse its layout.
        if (-id == kFirstPairId) {
            out.Write(Record::SystemClassWithMembersAndTypes, -id, pairClass, 2, "key", "value");
            out.Write(BinaryType::String, BinaryType::String);
        } else {
            out.Write(Record::ClassWithId, -id, kFirstPairId);
        }
        out.Write(Record::ObjectString, id + 1, key, Record::ObjectString, id + 2, text);
        id += 3;
    }
    return out.Finish();
}

}  // namespace Nrbf
