#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

class RectTransform;

// An on-screen stick that stays in its place and fills its rectangle.
class FixedVirtualAnalogStick : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(TypeInfo<FixedVirtualAnalogStick>& type);

    // Each frame while held, with a direction of length 0 to 1; then once with zero.
    WiredEvent<Vec2> OnMoveStick;

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { UpdatePosition(event.position); }
    void OnPointerUp(const PointerEvent& event) override;

    void UpdatePosition(Vec2 screenPosition);

    Ref<RectTransform> _stickPointer;  // The knob, anchored in the middle.

    Vec2 _normalizedDragDirection{0, 0};
    bool _touching = false;
};
