/*
 * Builds, queries and edits a JSON tree in which each value is one variant. The typed accessors
 * check the kind first and throw through ThrowExpected, and the non-const ones reuse the const
 * ones by a cast. An object is a vector of members searched from the front, so keys keep the order
 * in which they were added and a lookup takes time in proportion to their number. Adding or
 * erasing a key may move the other members, which invalidates references into that object.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

// The special members are defaulted here, where Member is a complete type; inside the class it is
// only declared.
Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
// Through its shortest text, so that 0.1f is written as 0.1 and still reads back as the same float.
Json::Json(float value) : _value(0.0) {
    const std::string text = fmt::format("{}", value);
    std::from_chars(text.data(), text.data() + text.size(), std::get<double>(_value));
}
Json::Json(double value) : _value(value) {}
// Without this overload a text literal would become a bool, a conversion that C++ prefers to
// building a std::string.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::EmptyArray() { return Json(Array()); }
Json Json::EmptyObject() { return Json(Members()); }

void Json::ThrowExpected(const char* kind) const {
    // Indexed by the variant's alternatives, so the two must stay in the same order.
    constexpr const char* Kinds[] = {"null", "true or false", "a number", "a number", "a text", "a list", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", kind, Kinds[_value.index()]));
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(_value);
}

int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<int64_t>(_value);
    const double number = AsNumber();
    // NaN fails the first test, as it differs from itself, and infinity the second. The bound
    // keeps the cast below within range.
    if (number != std::floor(number) || std::abs(number) >= 0x1p63) {
        throw JsonError(fmt::format("expected a whole number, found {}", number));
    }
    return static_cast<int64_t>(number);
}

double Json::AsNumber() const {
    if (!IsNumber()) ThrowExpected("a number");
    return IsInteger() ? static_cast<double>(std::get<int64_t>(_value)) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return std::get<std::string>(_value);
}

const Json::Array& Json::Items() const {
    if (!IsArray()) ThrowExpected("a list");
    return std::get<Array>(_value);
}
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }

const Json::Members& Json::AsObject() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<Members>(_value);
}
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto member = std::ranges::find(AsObject(), key, &Member::key);
    return member == AsObject().end() ? nullptr : &member->value;
}
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    if (!IsObject()) ThrowExpected("an object");
    if (const Json* value = Find(key)) return *value;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = Members();
    if (Json* value = Find(key)) return *value;
    // A value that is neither null nor an object gets this far too, and AsObject throws for it.
    AsObject().push_back({std::string(key), {}});
    return AsObject().back().value;
}

void Json::Erase(std::string_view key) {
    std::erase_if(AsObject(), [&](const Member& member) { return member.key == key; });
}

void Json::Merge(const Json& patch) {
    if (IsObject() && patch.IsObject()) {
        // A key that is new here starts as null and so takes the patch's value whole. {"a": {"x":
        // 1, "y": 2}} patched with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}. A null in the
        // patch overwrites the value and does not remove the key.
        for (const auto& [key, value] : patch.AsObject()) (*this)[key].Merge(value);
    } else {
        *this = patch;
    }
}

void Json::SetOrigin(const std::string* origin) {
    // Only the pointer is kept, here and in every nested value, so the string must outlive them
    // and their copies.
    _origin = origin;
    if (IsArray()) {
        for (Json& item : Items()) item.SetOrigin(origin);
    } else if (IsObject()) {
        for (Member& member : AsObject()) member.value.SetOrigin(origin);
    }
}

bool Json::operator==(const Json& other) const {
    // An integer equals a double of the same value, so 3 equals 3.0. Otherwise the kinds must
    // match, and objects must also list their keys in the same order. The origin plays no part.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    return _value == other._value;
}
