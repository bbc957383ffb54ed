#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CanvasGroupAlphaAnimator;
class RectTransform;

// An on-screen stick that appears where the thumb lands and trails after it. Of several fingers it follows the one
// nearest the lower left corner; without any, the mouse. A PointerTrigger on its area starts and ends the touch.
class DynamicVirtualAnalogStick : public Component {
public:
    static void Describe(TypeInfo<DynamicVirtualAnalogStick>& type);

    void StartTouch();
    void EndTouch();
    // The stick goes on following a thumb that leaves its area.
    void OutOfArea() {}

    // Each frame while held, with a direction of length 0 to 1; then once with zero.
    WiredEvent<Vec2> OnMoveStick;

private:
    void Update() override;
    void Place(RectTransform& part, Vec2 screenPosition) const;

    float _analogMaxDistance = 130;  // Screen pixels from the middle to full tilt.
    Ref<RectTransform> _stick;
    Ref<RectTransform> _stickBackground;
    Ref<RectTransform> _rectangle;  // The parent of the two.
    Ref<CanvasGroupAlphaAnimator> _alphaAnimator;

    Vec2 _touchStartPosition{0, 0};
    bool _touching = false;
};
