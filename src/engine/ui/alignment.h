#pragma once

#include "engine/core/math.h"

// Where something sits in the room that it has: 0 is left or bottom, 1 is right or top.
// In content: "center", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left" or "bottom-right".
struct Alignment {
    Vec2 at{0.5f, 0.5f};

    bool operator==(const Alignment&) const = default;
};
