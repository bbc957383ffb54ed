#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares a scoped enumeration that knows its members' names. Use it at namespace scope; values must be plain
// integer literals. It can be forward-declared as `enum class EArea;`.
//     NAMED_ENUM(EArea, planet, comet, none = -1);
#define NAMED_ENUM(Name, ...)                                       \
    enum class Name { __VA_ARGS__ };                                \
    constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) {
    EnumSource(value);
};

// The members of one enumeration, in declared order.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view source);
    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumSource(E{}));
    return table;
}

// A value that is no member prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    if (const auto value = EnumTableOf<E>().ValueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}
