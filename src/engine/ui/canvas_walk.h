#pragma once

#include <optional>

#include "engine/core/math.h"

class Graphic;
class SceneObject;
class Shadow;

// What the groups, masks and controls above a graphic do to it.
struct CanvasState {
    Color tint;
    bool catchesTaps = true;
    // In world coordinates.
    std::optional<Rect> clip;
    // The squash of pressed controls, applied to world coordinates.
    Affine motion;
};

// One walk over what a canvas shows, from back to front. Drawing and hit testing share it, so that what is seen is what
// is tapped.
class CanvasWalk {
public:
    void Run(const SceneObject& canvas);
    // What reaches an object from all that is above it, and from its own group.
    static CanvasState StateOf(const SceneObject& object);

protected:
    ~CanvasWalk() = default;
    // Whether to go on into an object, given what its own components have made of the state.
    virtual bool Enters(const CanvasState& state) const = 0;
    virtual void Meet(Graphic& graphic, const Shadow* shadow, const CanvasState& state) = 0;

private:
    void Walk(const SceneObject& object, CanvasState state, bool isRoot);
};
