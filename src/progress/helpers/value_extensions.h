#pragma once

#include "engine/core/math.h"

// For vectors that designers use as ranges: x is the low end and y the high one.
struct Vector2Extensions {
    // Uniform between the two, both included.
    static float RandomValue(Vec2 range);
    // Draws the two as debug circles.
    static void DrawAsArea(Vec2 range, Vec3 center, Color xColor, Color yColor);
};

struct ColorExtensions {
    static Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    static Color WithAlpha0(Color color) { return WithAlpha(color, 0); }
    static Color WithAlpha1(Color color) { return WithAlpha(color, 1); }
};
