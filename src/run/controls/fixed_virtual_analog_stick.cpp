/*
 * Turns presses and drags into a direction and moves the knob to match. Update repeats the last
 * direction each frame, so a thumb that rests without dragging keeps steering.
 */
#include "run/controls/fixed_virtual_analog_stick.h"

#include "engine/ui/rect_transform.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(FixedVirtualAnalogStick) {
    FIELD(_stickPointer);
    FIELD(OnMoveStick);
    PRIORITY(-10);  // After the keys and before the movement.
}

void FixedVirtualAnalogStick::Update() {
    if (_touching) OnMoveStick.Invoke(_normalizedDragDirection);
}

void FixedVirtualAnalogStick::OnPointerDown(const PointerEvent& event) {
    UpdatePosition(event.position);
    OnMoveStick.Invoke(_normalizedDragDirection);
    _touching = true;
}

void FixedVirtualAnalogStick::OnPointerUp(const PointerEvent&) {
    _stickPointer->SetAnchoredPosition({0, 0});
    OnMoveStick.Invoke({0, 0});
    _touching = false;
}

void FixedVirtualAnalogStick::UpdatePosition(Vec2 screenPosition) {
    const auto rectangle = GetComponent<RectTransform>();
    const Rect area = rectangle->LocalRect();
    const Vec2 radii = area.Size() / 2.f;
    const Vec2 drag = rectangle->WorldToLocal(screenPosition) - area.Center();
    // Tilt is measured against the radii, so each side reaches full tilt at its own edge. With
    // radii of 100, a drag of (30, 40) gives (0.3, 0.4), and one of (300, 400) stops at (0.6,
    // 0.8).
    _normalizedDragDirection = Normalized(drag) * Clamp01(Length(drag / radii));
    _stickPointer->SetAnchoredPosition(_normalizedDragDirection * radii);
}
