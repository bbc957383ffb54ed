#pragma once

#include <span>

#include "engine/core/math.h"

class SpriteBatch;

// Thin lines over the world, for developers. Players never see them: they are dropped unless the game was started with
// VELMARS_DEBUG_LINES set, or SetVisible turned them on.
namespace DebugDraw {
struct Segment {
    Vec3 from, to;
    Color color;
    float secondsLeft;
};

// Without a duration it lasts one frame.
void Line(Vec3 from, Vec3 to, Color color = Color::White, float duration = 0);
bool IsVisible();
void SetVisible(bool visible);
std::span<const Segment> Lines();

// The colour of shapes that are drawn without one of their own.
Color GizmoColor();
void SetGizmoColor(Color color);

void Draw(SpriteBatch& batch, float lineWidth);
}  // namespace DebugDraw
