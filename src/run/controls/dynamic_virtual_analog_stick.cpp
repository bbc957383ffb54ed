#include "run/controls/dynamic_virtual_analog_stick.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "progress/helpers/canvas_group_alpha_animator.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(DynamicVirtualAnalogStick) {
    FIELD(_analogMaxDistance);
    FIELD(_stick);
    FIELD(_stickBackground);
    FIELD(_rectangle);
    FIELD(_alphaAnimator);
    FIELD(OnMoveStick);
    METHOD(StartTouch);
    METHOD(EndTouch);
    METHOD(OutOfArea);
    PRIORITY(-10);  // After the keys and before the movement.
}

namespace {

Vec2 ClosestTouchPosition() {
    const auto touches = Input::Touches();
    if (touches.empty()) return Input::MousePosition();
    return std::ranges::min(touches, {}, [](const Pointer& touch) { return SqrLength(touch.position); }).position;
}

}  // namespace

void DynamicVirtualAnalogStick::StartTouch() {
    _touchStartPosition = ClosestTouchPosition();
    Place(*_stickBackground, _touchStartPosition);
    Place(*_stick, _touchStartPosition);
    _touching = true;
    _alphaAnimator->FadeIn();
}

void DynamicVirtualAnalogStick::EndTouch() {
    _touching = false;
    // The thumb may lift after the HUD has gone, and nothing fades while it is inactive.
    Owner().IsActive() ? _alphaAnimator->FadeOut() : _alphaAnimator->Hide();
    OnMoveStick.Invoke({0, 0});
}

void DynamicVirtualAnalogStick::Update() {
    if (!_touching) return;
    const Vec2 direction = ClosestTouchPosition() - _touchStartPosition;
    const Vec2 clamped = ClampLength(direction, _analogMaxDistance);
    Place(*_stick, _touchStartPosition + clamped);
    // The base never falls more than twice the full tilt behind, so turning round stays a short way.
    if (Length(direction) > 2 * _analogMaxDistance) {
        _touchStartPosition += direction - 2.f * clamped;
        Place(*_stickBackground, _touchStartPosition);
    }
    OnMoveStick.Invoke(clamped / _analogMaxDistance);
}

void DynamicVirtualAnalogStick::Place(RectTransform& part, Vec2 screenPosition) const {
    part.Owner().SetLocalPosition(_rectangle->WorldToLocal(screenPosition));
}
