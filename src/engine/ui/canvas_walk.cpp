/*
 * Walks an object tree depth first, handing down by value a state of tint, tap catching, clip and
 * motion, so that what one branch changes never reaches its siblings. Run starts from what StateOf
 * gathers above the canvas. Walk then lets each object's parts alter the state, asks the subclass
 * through Enters whether to go on, and hands it the graphics through Meet.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace {

// The enabled components of one object that have a say in drawing.
struct Parts {
    bool hasCanvas = false;
    bool hasMask = false;
    Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const Control* control = nullptr;
    const Shadow* shadow = nullptr;

    explicit Parts(const SceneObject& object) {
        const Component* rect = RectTransform::Find(object);
        for (const auto& owned : object.ComponentList()) {
            Component* component = owned.get();
            if (component == rect) continue;
            // A disabled canvas still counts as one, so the walk of the canvas above stops there
            // and does not draw its content.
            if (!component->IsEnabled())
                hasCanvas |= dynamic_cast<Canvas*>(component) != nullptr;
            else if (!Take(component, graphic) && !Take(component, control) && !Take(component, group) &&
                     !Take(component, shadow)) {
                hasCanvas |= dynamic_cast<Canvas*>(component) != nullptr;
                hasMask |= dynamic_cast<Mask*>(component) != nullptr;
            }
        }
    }

    template <class T>
    static bool Take(Component* component, T*& slot) {
        T* match = dynamic_cast<T*>(component);
        if (match) slot = match;
        return match;
    }
};

void Apply(const CanvasGroup& group, CanvasState& state) {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. Once a group lets taps through, none
    // below it can catch them again.
    state.tint.a *= group.Alpha();
    state.catchesTaps &= group.CatchesTaps();
}

void Apply(const Control& control, CanvasState& state) {
    state.tint = state.tint * control.DrawnTint();
    const float scale = control.DrawnScale();
    const RectTransform* rect = RectTransform::Find(control.Owner());
    if (scale == 1 || !rect) return;
    const Vec3 fixedPoint = ToVec3(rect->WorldRect().Center());
    // Scales about the middle of the rectangle: at scale 0.5 with the middle at x = 100, the
    // offset is 50, so 100 stays at 100 and 200 moves to 150.
    state.motion = state.motion * Affine{{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}, fixedPoint * (1 - scale)};
}

void ClipTo(const SceneObject& mask, CanvasState& state) {
    const RectTransform* rect = RectTransform::Find(mask);
    if (!rect) return;
    const Rect box = rect->WorldRect();
    Vec2 min = state.motion.Point(box.Min()), max = state.motion.Point(box.Max());
    if (state.clip) {
        min = glm::max(min, state.clip->Min());
        max = glm::min(max, state.clip->Max());
    }
    // Masks that do not overlap would give a maximum below the minimum; 50 to 30 becomes 50 to 50,
    // an empty clip.
    state.clip = Rect::FromCorners(min, glm::max(min, max));
}

}  // namespace

void CanvasWalk::Run(const SceneObject& canvas) {
    CanvasState state;
    if (const auto parent = canvas.Parent()) state = StateOf(*parent);
    // Masks above the canvas do not clip it; one on the canvas itself is still applied by Walk.
    state.clip.reset();
    Walk(canvas, state, true);
}

CanvasState CanvasWalk::StateOf(const SceneObject& object) {
    CanvasState state;
    if (const auto parent = object.Parent()) state = StateOf(*parent);
    const Parts parts(object);
    if (parts.hasCanvas) state.clip.reset();
    if (parts.group) Apply(*parts.group, state);
    if (parts.hasMask) ClipTo(object, state);
    return state;
}

void CanvasWalk::Walk(const SceneObject& object, CanvasState state, bool isRoot) {
    const Parts parts(object);
    if (parts.hasCanvas && !isRoot) return;
    if (parts.group) Apply(*parts.group, state);
    if (parts.control) Apply(*parts.control, state);
    if (!Enters(state)) return;

    if (parts.graphic) Meet(*parts.graphic, parts.shadow, state);
    // The mask comes after the object's own graphic, so it clips only the children.
    if (parts.hasMask) ClipTo(object, state);
    for (const auto& child : object.ChildList())
        if (child->IsActiveSelf()) Walk(*child, state, false);
}
