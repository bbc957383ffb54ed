#pragma once

#include <cstdint>

// Integers and enumerations read as sets of 32 bits. A bit's id is taken modulo 32.
namespace MaskExtensions {

constexpr int BitOf(int id) { return static_cast<int>(uint32_t{1} << (id & 31)); }

// Whether every bit of `mask` is set in `data`.
template <class T>
constexpr bool AsMaskContains(T data, T mask) {
    return (static_cast<int>(data) & static_cast<int>(mask)) == static_cast<int>(mask);
}

template <class T>
constexpr bool AsMaskContainsID(T mask, T elementID) {
    return AsMaskContains(static_cast<int>(mask), BitOf(static_cast<int>(elementID)));
}

constexpr int AsMaskSet(int mask, int id, bool value) { return value ? mask | BitOf(id) : mask & ~BitOf(id); }
constexpr void AsMaskRefSet(int& mask, int id, bool value) { mask = AsMaskSet(mask, id, value); }

// The mask with the bit whose id is `element` set.
template <class T>
constexpr int AsMaskWith(int mask, T element) {
    return AsMaskSet(mask, static_cast<int>(element), true);
}

template <class T>
constexpr void AsMaskRefWith(int& mask, T element) {
    mask = AsMaskWith(mask, element);
}

}  // namespace MaskExtensions
