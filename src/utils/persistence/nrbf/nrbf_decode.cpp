/*
 * Turns the bytes of a stored message back into a flag, a number, a text or a table of texts. Each
 * Decode parses the whole message first, so malformed bytes throw before the caller's value is
 * touched, and then judges the root: null gives false, another type throws CastError. Texts met on
 * the way are views into the given bytes and are copied only when they enter the caller's value.
 */
#include <fmt/format.h>

#include <bit>

#include "utils/persistence/nrbf/nrbf_codec.h"
#include "utils/persistence/nrbf/nrbf_message.h"

namespace Nrbf {
namespace {

// Many pairs may share one long text, so a small message could unfold into gigabytes. No real table comes close.
constexpr size_t kUnfoldedTextAllowance = 16 << 20;

[[noreturn]] void FailCast(std::string_view wanted) {
    throw CastError(fmt::format("The binary message does not hold {}", wanted));
}

// A primitive at the root is an object whose one member holds it.
template <class T, class Bits>
bool DecodeBoxed(std::span<const uint8_t> bytes, PrimitiveType type, std::string_view className, T& value) {
    const Message message(bytes);
    const Object* root = message.Find(message.Root());
    if (!root) return false;
    const Value member = root->Member("m_value");
    const auto* primitive = std::get_if<Primitive>(&member);
    // A text or an array at the root has no layout, and Member then gives null. Testing
    // `primitive` first therefore keeps the last test from following a null layout.
    if (!primitive || primitive->type != type || root->layout->name != className) FailCast(className);
    if constexpr (std::is_same_v<T, bool>) {
        // Any non-zero byte reads as true, a stored 2 as well as a 1.
        value = primitive->bits != 0;
    } else {
        // bit_cast needs a source as wide as T, hence the narrowing: an int32_t of -1 arrives as
        // 0x00000000FFFFFFFF, becomes 0xFFFFFFFF and is read as -1.
        value = std::bit_cast<T>(static_cast<Bits>(primitive->bits));
    }
    return true;
}

// Writers differ in how they qualify the two type arguments, so the assembly names are not looked at.
bool IsTextDictionary(const Object& object) {
    if (!object.layout) return false;
    std::string_view name = object.layout->name;
    // Eats the prefix off the front of `name` if it is there, so calls joined by && walk through
    // the name from left to right.
    const auto skip = [&name](std::string_view prefix) {
        if (!name.starts_with(prefix)) return false;
        name.remove_prefix(prefix.size());
        return true;
    };
    const auto skipTextArgument = [&] {
        if (!skip("[System.String")) return false;
        // From ", mscorlib],[..." this drops ", mscorlib" and leaves the bracket for the next
        // skip. Without a closing bracket, find gives npos, which std::min cuts to the rest of the
        // name. An argument such as "System.String[]" has no comma here and fails at the bracket.
        if (name.starts_with(',')) name.remove_prefix(std::min(name.find(']'), name.size()));
        return skip("]");
    };
    return skip("System.Collections.Generic.Dictionary`2[") && skipTextArgument() && skip(",") && skipTextArgument();
}

// The result points into the message's bytes. A null or a primitive has no object to find, so a
// null key ends here too.
std::string_view TextOf(const Message& message, const Value& value) {
    const Object* object = message.Find(value);
    if (!object || object->kind != Object::Kind::String) throw ReadError("A dictionary's pair lacks a text");
    return object->text;
}

}  // namespace

bool Decode(std::span<const uint8_t> bytes, bool& value) {
    return DecodeBoxed<bool, uint8_t>(bytes, PrimitiveType::Boolean, "System.Boolean", value);
}

bool Decode(std::span<const uint8_t> bytes, int32_t& value) {
    return DecodeBoxed<int32_t, uint32_t>(bytes, PrimitiveType::Int32, "System.Int32", value);
}

bool Decode(std::span<const uint8_t> bytes, int64_t& value) {
    return DecodeBoxed<int64_t, uint64_t>(bytes, PrimitiveType::Int64, "System.Int64", value);
}

bool Decode(std::span<const uint8_t> bytes, float& value) {
    return DecodeBoxed<float, uint32_t>(bytes, PrimitiveType::Single, "System.Single", value);
}

bool Decode(std::span<const uint8_t> bytes, double& value) {
    return DecodeBoxed<double, uint64_t>(bytes, PrimitiveType::Double, "System.Double", value);
}

bool Decode(std::span<const uint8_t> bytes, std::string& value) {
    const Message message(bytes);
    const Object* root = message.Find(message.Root());
    if (!root) return false;
    if (root->kind != Object::Kind::String) FailCast("a text");
    value = root->text;
    return true;
}

bool Decode(std::span<const uint8_t> bytes, TextDictionary& value) {
    const Message message(bytes);
    const Object* root = message.Find(message.Root());
    if (!root) return false;
    if (!IsTextDictionary(*root)) FailCast("a dictionary of texts");

    // Cleared only once the type is known to fit. A fault in the pairs below still leaves the
    // value partly filled.
    value.clear();
    const Value pairsMember = root->Member("KeyValuePairs");
    // Encode leaves this member out of an empty table, and Member gives null for a missing member
    // as for a null one.
    if (std::holds_alternative<std::monostate>(pairsMember)) return true;
    const Object* pairs = message.Find(pairsMember);
    if (!pairs || pairs->kind != Object::Kind::Array) throw ReadError("A dictionary's pairs are not an array");

    size_t unfolded = 0;
    for (const Object::Slot& slot : pairs->slots) {
        const Object* pair = message.Find(slot.value);
        if (!pair) throw ReadError("A dictionary holds something that is not a pair");
        const std::string_view key = TextOf(message, pair->Member("key"));
        const Value member = pair->Member("value");
        const std::string_view text = std::holds_alternative<std::monostate>(member) ? "" : TextOf(message, member);

        unfolded += key.size() + text.size();
        // Texts that are not shared cannot add up to more than the message itself, so only sharing
        // uses up the allowance. One text of 1 MiB used by every pair gets to about 17 pairs. The
        // check comes before the copy, so the memory is never taken.
        if (unfolded > message.ByteCount() + kUnfoldedTextAllowance) throw ReadError("A dictionary is absurdly large");
        if (!value.emplace(key, text).second) throw ReadError("A dictionary holds one key twice");
    }
    return true;
}

}  // namespace Nrbf
