#include "engine/ui/controls/key_focus.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/fresh_press.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(KeyFocus) {
    FIELD_AS("first", _first);
    FIELD_AS("cancel", _cancel);
    FIELD_AS("marker", _marker);
    FIELD_AS("delay", _delay);
}

namespace {

constexpr float SliderStep = 0.1f;
// A control straight ahead wins over one that is nearer but off to the side.
constexpr float SidewaysPenalty = 2.5f;

// Left, right, up or down; zero while the axes are near their middle.
Vec2 HeldDirection() {
    const Vec2 axes(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    if (Length(axes) < 0.5f) return {0, 0};
    return std::abs(axes.x) > std::abs(axes.y) ? Vec2(Sign(axes.x), 0) : Vec2(0, Sign(axes.y));
}

Rect AreaOf(const Control& control) { return RectTransform::Of(control.Owner())->WorldRect(); }

bool IsReachable(const Ref<Control>& control) {
    if (!control || !control->IsUsable()) return false;
    if (CanvasGroup::IsFadedOut(control->Owner())) return false;
    const auto graphic = PointerRouter::GraphicAt(AreaOf(*control).Center());
    return graphic && PointerRouter::HandlerOf(graphic->Owner()) == &control->Owner();
}

}  // namespace

void KeyFocus::OnEnable() {
    _submit.Reset();
    _focused = nullptr;
    _reachableFor = 0;
    _heldDirection = {0, 0};
    _wasSteered = _isSliding = false;
    ShowMarker();
}

void KeyFocus::LateUpdate() {
    KeepFocusReachable();
    // A press counts only when it began after the controls could be reached.
    if (!_focused) _submit.Reset();
    const bool submits = _submit.Down();
    _reachableFor = _focused ? _reachableFor + Time::UnscaledDelta() : 0;
    const bool listens = _focused && _reachableFor > _delay;
    if (listens) Steer();
    _heldDirection = HeldDirection();
    ShowMarker();
    if (!listens) return;

    if (submits) {
        Submit();
    } else if (Input::GetButtonDown("Cancel") && _cancel) {
        _cancel->Press();
    }
}

bool KeyFocus::IsOwnAndReachable(const Ref<Control>& control) const {
    if (!IsReachable(control)) return false;
    // A popup inside this focus's area that has a focus of its own answers the keys for its controls itself.
    const SceneObject& area = *Owner().Parent();
    for (const auto& other : area.GetComponentsInChildren<KeyFocus>()) {
        const SceneObject& otherArea = *other->Owner().Parent();
        if (&otherArea != &area && control->Owner().IsChildOf(otherArea)) return false;
    }
    return true;
}

std::vector<Ref<Control>> KeyFocus::ReachableControls() const {
    auto controls = Owner().Parent()->GetComponentsInChildren<Control>();
    std::erase_if(controls, [this](const Ref<Control>& control) { return !IsOwnAndReachable(control); });
    return controls;
}

// Until the player has moved it, the focus goes to the best control there is, as a popup may deal them one by one.
void KeyFocus::KeepFocusReachable() {
    if (_wasSteered && IsOwnAndReachable(_focused)) return;
    _wasSteered = false;
    for (const Ref<Control>& wanted : {_preferred, _first}) {
        if (!IsOwnAndReachable(wanted)) continue;
        _focused = wanted;
        return;
    }
    // The first that can be reached, without asking the screen about every control after it, each frame.
    const auto controls = Owner().Parent()->GetComponentsInChildren<Control>();
    const auto first = std::ranges::find_if(controls, [this](const Ref<Control>& each) { return IsOwnAndReachable(each); });
    _focused = first == controls.end() ? nullptr : *first;
}

void KeyFocus::Steer() {
    const Vec2 direction = HeldDirection();
    if (direction == _heldDirection) return;
    if (std::exchange(_isSliding, false)) _focused->OnPointerUp({});
    if (direction == Vec2(0)) return;

    _wasSteered = true;
    if (const auto slider = _focused.As<Slider>(); slider && direction.x != 0) {
        _isSliding = true;
        slider->Control::OnPointerDown({});
        slider->SetNormalizedValue(slider->NormalizedValue() + direction.x * SliderStep);
    } else {
        Move(direction);
    }
}

void KeyFocus::Move(Vec2 direction) {
    const Rect from = AreaOf(*_focused);
    float best = std::numeric_limits<float>::infinity();
    for (const auto& control : ReachableControls()) {
        const Rect to = AreaOf(*control);
        const Vec2 offset = to.Center() - from.Center();
        const float ahead = Dot(offset, direction);
        // Those in the same row are not above or below, however their middles differ.
        if (ahead <= std::abs(Dot(from.Size(), direction)) / 2) continue;
        const float overlap = std::abs(Cross(from.Size() + to.Size(), direction)) / 2;
        const float aside = std::abs(Cross(offset, direction));
        const float cost = ahead + SidewaysPenalty * std::max(0.f, aside - overlap) + aside / 100;
        if (cost >= best) continue;
        best = cost;
        _focused = control;
    }
}

void KeyFocus::Submit() const { _focused->OnPointerClick({}); }

void KeyFocus::ShowMarker() const {
    if (!_marker) return;
    const bool shows = _focused && _reachableFor > _delay && IsKeysOrPad(Input::LastDevice());
    _marker->Owner().SetActive(shows);
    if (!shows) return;
    const auto space = _marker->ParentRect();
    const Rect area = AreaOf(*_focused);
    _marker->SetSize(space->WorldToLocal(area.Max()) - space->WorldToLocal(area.Min()));
    _marker->Owner().SetPosition(area.Center());
}
