#pragma once

#include <optional>

#include "utils/persistence/nrbf/nrbf_codec.h"

// Turns a value into one MS-NRBF message and back. T is one of the types of nrbf_codec.h, or a std::optional of one
// where the message may hold null.
namespace BinaryAdapter {

template <class T>
inline constexpr bool kIsNullable = false;
template <class T>
inline constexpr bool kIsNullable<std::optional<T>> = true;

template <class T>
std::vector<uint8_t> Serialize(const T& value) {
    if constexpr (kIsNullable<T>) {
        return value ? Nrbf::Encode(*value) : Nrbf::EncodeNull();
    } else {
        return Nrbf::Encode(value);
    }
}

// No bytes give T's default. Throws Nrbf::ReadError for a malformed message, and Nrbf::CastError when it holds another
// type, or null where T cannot be.
template <class T>
T Deserialize(std::span<const uint8_t> bytes) {
    T value{};
    if (bytes.empty()) return value;
    if constexpr (kIsNullable<T>) {
        if (!Nrbf::Decode(bytes, value.emplace())) value.reset();
    } else if (!Nrbf::Decode(bytes, value)) {
        throw Nrbf::CastError("The binary message holds null");
    }
    return value;
}

// As Deserialize, but no bytes give a new value even where T could be null.
template <class T>
T DeserializeOrNew(std::span<const uint8_t> bytes) {
    if constexpr (kIsNullable<T>) {
        if (bytes.empty()) return T(std::in_place);
    }
    return Deserialize<T>(bytes);
}

}  // namespace BinaryAdapter
