/*
 * Keeps a shared list of coloured segments, which Line fills, a frame hook ages and Draw turns
 * into thin quads. While drawing is switched off, Line adds nothing, but lines already in the list
 * stay until they expire.
 */
#include "engine/graphics/debug_draw.h"

#include <cstdlib>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_batch.h"

namespace DebugDraw {
namespace {

struct Sketch {
    bool visible = std::getenv("VELMARS_DEBUG_LINES") != nullptr;
    Color gizmoColor;
    std::vector<Segment> lines;
};

// A line of duration 0 stays until this hook next runs, which leaves it the rest of its frame to
// be drawn.
const FrameHook expireLines(Phase::Input, 0, [] {
    std::vector<Segment>& lines = Static<Sketch>().lines;
    for (Segment& line : lines) line.secondsLeft -= Time::UnscaledDelta();
    std::erase_if(lines, [](const Segment& line) { return line.secondsLeft <= 0; });
});

}  // namespace

void Line(Vec3 from, Vec3 to, Color color, float duration) {
    if (IsVisible()) Static<Sketch>().lines.push_back({from, to, color, duration});
}

bool IsVisible() { return Static<Sketch>().visible; }
void SetVisible(bool visible) { Static<Sketch>().visible = visible; }
std::span<const Segment> Lines() { return Static<Sketch>().lines; }
Color GizmoColor() { return Static<Sketch>().gizmoColor; }
void SetGizmoColor(Color color) { Static<Sketch>().gizmoColor = color; }

void Draw(SpriteBatch& batch, float lineWidth) {
    for (const Segment& line : Lines()) {
        // The transform stretches a unit square along the segment and `lineWidth` across it.
        // Starting at -0.5 centres it: a width of 2 reaches 1 to either side.
        const Vec2 along = ToVec2(line.to - line.from), side = Normalized(Vec2(-along.y, along.x)) * lineWidth;
        batch.SetTransform({.x = ToVec3(along), .y = ToVec3(side), .origin = line.from});
        batch.Draw(nullptr, Rect{0, -0.5f, 1, 1}, line.color);
    }
}

}  // namespace DebugDraw
