#pragma once

#include "engine/core/math.h"

// The answer of a line-of-sight test.
struct VisionRayResult {
    bool Result = false;           // Nothing is in the way.
    Vec2 CollisionPoint = {0, 0};  // Where something is; zero when the line is clear.
};
