#pragma once

#include "engine/ui/controls/control.h"

class RectTransform;

// Shows and sets how far a scroll view has scrolled. It lies along the longer side of its rectangle, and its handle
// is hidden while everything fits.
class Scrollbar : public Control, public DragHandler {
public:
    static void Describe(TypeInfo<Scrollbar>& type);
    Scrollbar() : Control(0) {}

    // 1 is the top, or the right end.
    float Value() const { return _value; }
    void SetValue(float value);
    WiredEvent<float>& OnValueChanged() { return _onValueChanged; }
    // For the scroll view: raises nothing. `visibleShare` is the part of the content that shows.
    void Show(float value, float visibleShare);
    int Axis() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float ShareAt(Vec2 screenPoint) const;

    Ref<RectTransform> _handle;
    WiredEvent<float> _onValueChanged;

    float _value = 1;
    float _length = 1;
    float _grip = 0;  // Where the handle is held, from its low end.
};
