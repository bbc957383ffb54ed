#pragma once

#include "engine/core/named_enum.h"
#include "engine/reflection/type.h"
#include "engine/text/format.h"

// ToText for debug texts, which must take any value: "NULL" for an empty pointer, and the type's name when a value has
// nothing better.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (
        std::is_arithmetic_v<T> || NamedEnum<T> || std::is_convertible_v<T, std::string_view> ||
        requires { value.ToString(); } || requires { value.x + value.y; }) {
        return ToText(value);
    } else if constexpr (requires { value.DebugName(); }) {
        return value.DebugName();
    } else if constexpr (requires { value.operator->(); }) {
        return value ? TextOf(*value) : "NULL";
    } else {
        return TypeName(typeid(value));
    }
}

// The texts that `describe` gives for the items, with a separator between them.
template <class Range, class Describe>
std::string JoinTexts(const Range& items, std::string_view separator, Describe describe) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(describe(item));
        before = separator;
    }
    return text;
}
