#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/named_enum.h"
#include "engine/text/number_format.h"

// The text of one value, written with an optional format.
//
//   texts          as they are             bool           "True" or "False"
//   numbers        see number_format.h     enumerations   the member's name; its number with the format "D"
//   vectors        "(1.00, 2.50)"          classes        their ToString(format) or ToString()
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (format.empty()) return EnumName(value);
        }
        return FormatNumber(static_cast<std::int64_t>(value), format);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatNumber(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value}, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value, format);
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        static_assert(
            requires { value.x + value.y; }, "Give this type a ToString() to format it");
        if (format.empty()) format = "F2";
        std::string text = "(" + ToText(value.x, format) + ", " + ToText(value.y, format);
        if constexpr (requires { value.z; }) text += ", " + ToText(value.z, format);
        return text + ")";
    }
}

// One argument of Format with its type erased. It refers to the value and must not outlive it.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : _value(&value), _write([](const void* erased, std::string_view format) {
              return ToText(*static_cast<const T*>(erased), format);
          }) {}

    std::string Write(std::string_view format) const { return _write(_value, format); }

private:
    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

// Format for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

// Fills the placeholders of a pattern: {index}, {index,width} (a negative width aligns left), {index:format} or both.
// "{{" and "}}" are braces. Arguments may be used in any order, twice or not at all. A malformed pattern or an index
// with no argument throws std::invalid_argument.
//
//   Format("{0:00}:{1:00}", 3, 7) is "03:07"
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> erased{FormatArgument(arguments)...};
    return FormatList(pattern, std::span<const FormatArgument>(erased));
}
