/*
 * Judges visibility and reach from the live scene, combining canvas state, rectangle overlap and
 * the pointer router's own lookup. Visibility is tested on whole boxes; the press checks then
 * reduce an object to its box's centre and ask which graphic the router finds there. Nothing is
 * cached, so an answer holds only for the scene as it stands at the call.
 */
#include "drive/screen_reader.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace {
Rect WholeScreen() { return Rect::FromCorners({0, 0}, Screen::Size()); }

// An object without a rectangle of its own stands for the nearest one above it.
Rect BoxOf(const SceneObject& object) {
    const auto rect = object.GetComponentInParent<RectTransform>(Search::IncludeInactive);
    return rect ? rect->WorldRect() : Rect();
}
}  // namespace

bool ScreenReader::IsShown(const SceneObject& object) {
    constexpr float Faintest = 0.01f;
    if (!object.IsActive()) return false;
    const auto canvas = object.GetComponentInParent<Canvas>();
    // Outside a canvas, being active is enough: no camera or screen test follows.
    if (!canvas) return true;

    const CanvasState state = CanvasWalk::StateOf(object);
    const Vec3 scale = object.WorldScale();
    // The product is zero when either axis is flattened, so a scale of (1, 0) hides the object; z
    // is ignored.
    if (!canvas->IsEnabled() || state.tint.a < Faintest || scale.x * scale.y == 0) return false;
    const Rect box = BoxOf(object);
    // Partial overlap is enough. Only an overlay canvas has its box compared with the screen.
    return (!state.clip || state.clip->Overlaps(box)) && (!canvas->IsOverlay() || WholeScreen().Overlaps(box));
}

Ref<SceneObject> ScreenReader::FindShown(std::string_view tail) {
    for (const auto& object : FindObjects(tail))
        if (IsShown(*object)) return object;
    return {};
}

Vec2 ScreenReader::CenterOf(const SceneObject& object) { return BoxOf(object).Center(); }

std::optional<std::string> ScreenReader::Obstacle(SceneObject& object) {
    if (!IsShown(object)) return "is hidden";
    const Vec2 center = CenterOf(object);
    if (!WholeScreen().Contains(center)) return "is off screen";
    const auto graphic = PointerRouter::GraphicAt(center);
    if (!graphic) return "catches no taps";

    // A button's caption may be named in place of the button.
    const auto handler = PointerRouter::HandlerOf(graphic->Owner());
    // The null check matters: two objects without a handler would otherwise compare equal and pass
    // as reachable.
    if (graphic->Owner().IsChildOf(object) || (handler && handler == PointerRouter::HandlerOf(object))) return {};
    return "is covered by " + graphic->Owner().Path();
}

std::vector<Ref<SceneObject>> ScreenReader::Tappable() {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& handler : FindComponents<PointerHandler>()) {
        const auto component = handler.As<Component>();
        const auto control = handler.As<Control>();
        if (!(control ? control->IsUsable() : component->IsEnabled()) || !IsShown(component->Owner())) continue;
        const Vec2 center = CenterOf(component->Owner());
        // An object partly on screen is left out if its centre lies outside.
        const auto graphic = WholeScreen().Contains(center) ? PointerRouter::GraphicAt(center) : nullptr;
        // Stricter than Obstacle: the handler found must be this very object, not merely one
        // nested inside it.
        if (graphic && PointerRouter::HandlerOf(graphic->Owner()) == &component->Owner())
            objects.push_back(component->Owner());
    }
    return objects;
}
