/*
 * Parses a message into the flat table of objects in which Find looks up values. The constructor
 * runs a Parser over the bytes once: Run reads the header and then record after record, ReadObject
 * enters each object under its id, and ReadSlots calls ReadObject again for objects written
 * inline. References are kept as ids and may point ahead, so they are gathered on the way and
 * checked after the last record. All input passes through Take, which holds the check against
 * reading past the end.
 */
#include "utils/persistence/nrbf/nrbf_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace Nrbf {
namespace {

// Objects written inline nest; real writers stay within a few levels, and the limit protects the stack.
constexpr int kMaxDepth = 64;
constexpr int kMaxMembers = 1024;
constexpr int kMaxRank = 32;

}  // namespace

// Lives only during Message's constructor. It fills the message's table directly, and any fault
// throws, so that no half-read message comes into being.
class Message::Parser {
public:
    Parser(std::span<const uint8_t> bytes, Message& message) : _bytes(bytes), _message(message) {}

    void Run() {
        if (static_cast<Record>(Byte()) != Record::StreamHeader) Fail("no stream header");
        _message._rootId = Int32();
        Int32();  // The id of a remote call's headers.
        const int32_t major = Int32();
        const int32_t minor = Int32();
        if (major != 1 || minor != 0) Fail("unknown format version");

        // Bytes after the end mark are not looked at. A null between objects holds nothing and is
        // passed over.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            if (record != Record::ObjectNull) ReadObject(record, 0);
        }

        // Adding the root puts it under the same check as the other references. This is what lets
        // Find use at() on any value taken from this message.
        if (_message._rootId != 0) _references.push_back(_message._rootId);
        for (const int32_t id : _references) {
            if (!_message._objects.contains(id)) Fail(fmt::format("object {} is referred to but missing", id));
        }
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw ReadError(fmt::format("Malformed binary message at byte {}: {}", _position, what));
    }

    std::span<const uint8_t> Take(size_t count) {
        // The position never passes the size, so the subtraction cannot wrap, whereas position
        // plus a huge count could.
        if (count > _bytes.size() - _position) Fail("it ends too early");
        _position += count;
        return _bytes.subspan(_position - count, count);
    }

    uint64_t LittleEndian(int size) {
        uint64_t bits = 0;
        const auto bytes = Take(size);
        // Each byte is widened before the shift, as a shift by 32 or more would be undefined for
        // an int. The bytes 2C 01 00 00 give 300.
        for (int i = 0; i < size; ++i) bits |= uint64_t{bytes[i]} << (8 * i);
        return bits;
    }

    uint8_t Byte() { return Take(1).front(); }
    int32_t Int32() { return static_cast<int32_t>(LittleEndian(4)); }

    // For lengths and counts: a negative number is refused here, so the callers need not think of
    // it.
    int32_t Count(int32_t limit = std::numeric_limits<int32_t>::max()) {
        const int32_t count = Int32();
        if (count < 0 || count > limit) Fail("a count is out of range");
        return count;
    }

    std::string_view Text() {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, with shifts from 0 to 28. AC 02 gives 44 + (2 << 7) = 300. A
            // length beyond the input is left for Take to refuse.
            if (shift > 28) Fail("a text's length has too many bytes");
            const uint8_t part = Byte();
            length |= uint64_t{part & 0x7Fu} << shift;
            if (part < 0x80) break;
        }
        const auto bytes = Take(length);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    // Libraries may be named before any record, and mean nothing here.
    Record NextRecord() {
        for (;;) {
            const auto record = static_cast<Record>(Byte());
            if (record != Record::Library) return record;
            Int32();
            Text();
        }
    }

    // Decimals and characters are stepped over to keep the place in the stream, but their value is
    // not kept: the bits read 0.
    Primitive ReadPrimitive(PrimitiveType type) {
        if (const int size = FixedSize(type)) return {type, LittleEndian(size)};
        if (type == PrimitiveType::Decimal) {
            Text();
        } else if (type == PrimitiveType::Char) {
            // The leading ones of the first byte tell the length of the sequence: 0x41 has none
            // and takes no more bytes, 0xE2 has three and takes two more.
            Take(std::max(std::countl_one(Byte()) - 1, 0));  // The rest of one UTF-8 sequence.
        } else {
            Fail("unknown primitive type");
        }
        return {type, 0};
    }

    // Reads what follows a type byte. Class names are read only to get past them, since an
    // object's own record brings its layout.
    void ReadTypeDetails(MemberType& member) {
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: member.primitive = static_cast<PrimitiveType>(Byte()); break;
            case BinaryType::SystemClass: Text(); break;
            case BinaryType::Class:
                Text();
                Int32();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: Fail("unknown member type");
        }
    }

    std::shared_ptr<const ClassLayout> ReadLayout(Record record) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = Text();
        const int32_t count = Count(kMaxMembers);
        for (int i = 0; i < count; ++i) layout->memberNames.push_back(Text());
        layout->memberTypes.resize(count);

        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // All type bytes come first and only then all details, so the two loops cannot be
            // merged. In records without types, each member stays an Object, whose value starts
            // with a record byte.
            for (MemberType& member : layout->memberTypes) member.type = static_cast<BinaryType>(Byte());
            for (MemberType& member : layout->memberTypes) ReadTypeDetails(member);
        }
        // The id of the library, which system classes do not have.
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) Int32();
        return layout;
    }

    // Reads `count` members or array items into the object; `typeOf` gives the declared type of each.
    void ReadSlots(Object& object, int32_t count, auto typeOf, int depth) {
        // Every turn takes at least one byte from the input, so a huge count with little behind it
        // soon ends in Take's error instead of a long loop.
        for (int32_t index = 0; index < count;) {
            // A member declared as primitive has no record byte before its value, so the type must
            // be asked before NextRecord.
            if (const MemberType member = typeOf(index); member.type == BinaryType::Primitive) {
                object.slots.push_back({index++, ReadPrimitive(member.primitive)});
                continue;
            }
            switch (const Record record = NextRecord()) {
                case Record::ObjectNull: ++index; break;
                case Record::ObjectNullMultiple256:
                case Record::ObjectNullMultiple: {
                    const int32_t run = record == Record::ObjectNullMultiple ? Count() : Byte();
                    // With 5 items and the index at 2, a run of 3 just fits and one of 4 fails.
                    // Comparing with the rest avoids an overflow of index + run.
                    if (run > count - index) Fail("a run of nulls is longer than what holds it");
                    index += run;
                    break;
                }
                case Record::MemberPrimitiveTyped:
                    object.slots.push_back({index++, ReadPrimitive(static_cast<PrimitiveType>(Byte()))});
                    break;
                case Record::MemberReference:
                    _references.push_back(Int32());
                    object.slots.push_back({index++, ObjectId{_references.back()}});
                    break;
                default: object.slots.push_back({index++, ReadObject(record, depth + 1)});
            }
        }
    }

    void ReadInstance(Object& object, std::shared_ptr<const ClassLayout> layout, int depth) {
        object.kind = Object::Kind::Instance;
        // Set before the members are read, so that an object nested in this one can already reuse
        // its layout.
        object.layout = std::move(layout);
        const auto& types = object.layout->memberTypes;
        ReadSlots(object, static_cast<int32_t>(types.size()), [&](int32_t index) { return types[index]; }, depth);
    }

    void ReadItems(Object& object, int32_t count, MemberType item, int depth) {
        object.kind = Object::Kind::Array;
        ReadSlots(object, count, [item](int32_t) { return item; }, depth);
    }

    void ReadBinaryArray(Object& object, int depth) {
        const auto shape = static_cast<ArrayShape>(Byte());
        if (shape > ArrayShape::RectangularOffset) Fail("unknown array shape");
        const int32_t rank = Count(kMaxRank);
        int64_t count = 1;
        for (int i = 0; i < rank; ++i) {
            // Before each step the product fits in 31 bits, as does the factor, so 64 bits hold
            // the result. Lengths of 65536 and 65536 give 2^32 and are refused. Several dimensions
            // end up as one flat row of items.
            count *= Count();
            if (count > std::numeric_limits<int32_t>::max()) Fail("an array is too long");
        }
        // True for the three shapes with offsets, which stand last in the enum.
        if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(int32_t));  // The lower bounds.
        MemberType item{static_cast<BinaryType>(Byte())};
        ReadTypeDetails(item);
        ReadItems(object, static_cast<int32_t>(count), item, depth);
    }

    std::shared_ptr<const ClassLayout> LayoutOf(int32_t id) const {
        const auto found = _message._objects.find(id);
        // A text or an array is in the table too, but has no layout to lend.
        if (found == _message._objects.end() || !found->second.layout) Fail("a class reuses an unknown layout");
        return found->second.layout;
    }

    ObjectId ReadObject(Record record, int depth) {
        if (depth > kMaxDepth) Fail("objects are nested too deeply");
        const int32_t id = Int32();
        // Entries of the table keep their address while the objects nested in this one are added.
        const auto [entry, isNew] = _message._objects.try_emplace(id);
        if (!isNew) Fail("an object id is used twice");
        Object& object = entry->second;

        switch (record) {
            case Record::ObjectString: object.text = Text(); break;
            case Record::ClassWithId: ReadInstance(object, LayoutOf(Int32()), depth); break;
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: ReadInstance(object, ReadLayout(record), depth); break;
            case Record::BinaryArray: ReadBinaryArray(object, depth); break;
            case Record::ArraySingleObject:
            case Record::ArraySingleString: ReadItems(object, Count(), {}, depth); break;
            case Record::ArraySinglePrimitive: {
                // Read in a statement of its own: as arguments of one call, the count and the type
                // byte could be read in either order.
                const int32_t count = Count();
                ReadItems(object, count, {BinaryType::Primitive, static_cast<PrimitiveType>(Byte())}, depth);
                break;
            }
            default: Fail("unexpected record");
        }
        return {id};
    }

    std::span<const uint8_t> _bytes;
    Message& _message;
    size_t _position = 0;
    std::vector<int32_t> _references;
};

Value Object::Member(std::string_view name) const {
    if (!layout) return {};
    // Nulls have no slot, so a slot's place in the list is not its member's number. With the
    // second of three members null, the slots carry the indices 0 and 2.
    const auto found = std::ranges::find_if(slots, [&](const Slot& slot) { return layout->memberNames[slot.index] == name; });
    return found == slots.end() ? Value{} : found->value;
}

Message::Message(std::span<const uint8_t> bytes) : _byteCount(bytes.size()) { Parser(bytes, *this).Run(); }

Value Message::Root() const { return _rootId == 0 ? Value{} : ObjectId{_rootId}; }

// The pointer is good for as long as the message. The value must come from the same message, as
// at() throws for an unknown id.
const Object* Message::Find(const Value& value) const {
    const auto* reference = std::get_if<ObjectId>(&value);
    return reference ? &_objects.at(reference->id) : nullptr;
}

}  // namespace Nrbf
