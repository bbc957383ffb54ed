#include "engine/ui/controls/key_focus.h"

#include <optional>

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
// How much more a step ahead counts than a step aside, in squares of distance.
constexpr float AheadWeight = 13;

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

Ref<KeyFocus> KeyFocus::Around(const SceneObject& object) {
    const auto keptIn = [](const SceneObject& holder) -> Ref<KeyFocus> {
        for (const auto& child : holder.ChildList())
            if (const auto focus = child->GetComponent<KeyFocus>()) return focus;
        return {};
    };
    for (const SceneObject* around = &object; around; around = around->Parent().Get())
        if (const auto focus = keptIn(*around)) return focus;
    return {};
}

void KeyFocus::OnEnable() {
    _submit.Reset();
    _held = nullptr;
    _focused = nullptr;
    _reachableFor = 0;
    _heldDirection = {0, 0};
    _wasSteered = _isSliding = false;
    ShowMarker();
}

void KeyFocus::LateUpdate() {
    if (_held && (!Input::GetButton(_submit.Button()) || _held != _focused || !IsOwnAndReachable(_held))) LetGo();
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
// Once moved, it stays; when what it marks goes, as a claimed row does, it goes to what lies nearest the place. When
// something covers them all, as a screen opened from here does, it starts again from the best once they are back.
void KeyFocus::KeepFocusReachable() {
    if (_wasSteered) {
        if (!IsOwnAndReachable(_focused)) _focused = NearestTo(_steeredTo.Center());
        if (_focused) {
            _steeredTo = AreaOf(*_focused);
            return;
        }
    }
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

Ref<Control> KeyFocus::NearestTo(Vec2 point) const {
    Ref<Control> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& control : ReachableControls()) {
        const float distance = SqrLength(AreaOf(*control).Center() - point);
        if (distance >= best) continue;
        best = distance;
        nearest = control;
    }
    return nearest;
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

namespace {

struct Span {
    float from, to;
};

Span Along(const Rect& area, Vec2 axis) {
    const float a = Dot(area.Min(), axis), b = Dot(area.Max(), axis);
    return {std::min(a, b), std::max(a, b)};
}

// One control as seen from the marked one, looking along a direction.
struct Sight {
    bool isAhead = false;
    bool isInLine = false;  // it overlaps the marked one across the direction, as in a column looking up
    float gap = 0;          // from the marked one's leading edge to its near edge
    float farEdge = 0;      // from the marked one's leading edge to its far edge
    float score = 0;
};

Sight Look(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 across(-direction.y, direction.x);
    const Span fromAlong = Along(from, direction), toAlong = Along(to, direction);
    const Span fromAcross = Along(from, across), toAcross = Along(to, across);
    Sight sight;
    // Those in the same row are not above or below, however their middles differ.
    sight.isAhead = (toAlong.from + toAlong.to) / 2 > fromAlong.to;
    sight.isInLine = toAcross.from < fromAcross.to && toAcross.to > fromAcross.from;
    sight.gap = std::max(0.f, toAlong.from - fromAlong.to);
    sight.farEdge = std::max(1.f, toAlong.to - fromAlong.to);
    const float aside = (toAcross.from + toAcross.to - fromAcross.from - fromAcross.to) / 2;
    sight.score = AheadWeight * sight.gap * sight.gap + aside * aside;
    return sight;
}

// One in line wins over one off to the side: in its row always, in its column unless that one lies wholly nearer.
bool Beats(const Sight& one, const Sight& other, Vec2 direction) {
    if (one.isInLine != other.isInLine) {
        const Sight& inLine = one.isInLine ? one : other;
        const Sight& aside = one.isInLine ? other : one;
        if (direction.x != 0 || inLine.gap < aside.farEdge) return one.isInLine;
    }
    return one.score < other.score;
}

}  // namespace

// The nearest control the way the player pushed, as the eye finds it: straight ahead first.
void KeyFocus::Move(Vec2 direction) {
    const Rect from = AreaOf(*_focused);
    std::optional<Sight> best;
    for (const auto& control : ReachableControls()) {
        const Sight sight = Look(from, AreaOf(*control), direction);
        if (!sight.isAhead || (best && !Beats(sight, *best, direction))) continue;
        best = sight;
        _focused = control;
    }
}

// A button is pressed as a finger presses it, and held while "Submit" is held, for one that acts on a long press.
// Other controls only hear the click: a slider would take the press for a finger at the corner of the screen.
void KeyFocus::Submit() {
    if (_focused.As<Button>()) {
        _held = _focused;
        _held->OnPointerDown({});
    }
    _focused->OnPointerClick({});
}

void KeyFocus::LetGo() {
    if (const auto held = std::exchange(_held, {})) held->OnPointerUp({});
}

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
