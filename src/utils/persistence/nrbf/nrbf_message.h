#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "utils/persistence/nrbf/nrbf_format.h"

namespace Nrbf {

struct ObjectId {
    int32_t id;
};

// What a member or an array slot holds: null, a primitive, or an object that lies somewhere in the message.
using Value = std::variant<std::monostate, Primitive, ObjectId>;

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Byte;
};

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
};

// A text, a class instance or an array.
struct Object {
    enum class Kind { String, Instance, Array };
    struct Slot {
        int32_t index;
        Value value;
    };

    // The member of that name; null when it is null or the class has none.
    Value Member(std::string_view name) const;

    Kind kind = Kind::String;
    std::string_view text;
    std::shared_ptr<const ClassLayout> layout;
    // Nulls are left out, so that a few bytes announcing two billion of them cost nothing.
    std::vector<Slot> slots;
};

// One parsed message: a flat table of plain objects, which the codecs turn into the few types the game knows. Nothing
// is ever constructed by a name found in the stream, and memory stays proportional to the input whatever its length
// fields claim. Texts are views into the bytes, which must outlive the message.
class Message {
public:
    // Throws ReadError unless the bytes begin with a whole message in which every reference leads somewhere.
    explicit Message(std::span<const uint8_t> bytes);

    Value Root() const;
    // The object behind a value; none for null and for primitives.
    const Object* Find(const Value& value) const;
    size_t ByteCount() const { return _byteCount; }

private:
    class Parser;

    std::unordered_map<int32_t, Object> _objects;
    int32_t _rootId = 0;
    size_t _byteCount;
};

}  // namespace Nrbf
