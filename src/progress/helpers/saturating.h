#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A sum that stops at the ends of int instead of overflowing. For amounts that come from a save, which may hold any
// number at all.
constexpr int SaturatingAdd(int amount, int64_t change) {
    return static_cast<int>(
        std::clamp<int64_t>(amount + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
