#pragma once

#include <algorithm>
#include <span>

#include "events/action_event_capsule.h"

// Checks are asked in order, and only until the answer is known.
namespace FuncBoolExtentions {

inline bool And(std::span<const Check> checks) {
    return std::ranges::all_of(checks, [](const Check& check) { return check(); });
}

inline bool Or(std::span<const Check> checks) {
    return std::ranges::any_of(checks, [](const Check& check) { return check(); });
}

inline bool Not(const Check& check) { return !check(); }

}  // namespace FuncBoolExtentions
