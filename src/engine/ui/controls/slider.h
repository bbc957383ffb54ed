#pragma once

#include "engine/ui/controls/control.h"

class RectTransform;

// A value between two ends, shown from left to right by a fill and a handle, each of which runs along its own parent.
// Without a handle it is a bar that only shows its value.
class Slider : public Control, public DragHandler {
public:
    static void Describe(TypeInfo<Slider>& type);
    Slider() : Control(0) {}

    float Value() const { return _value; }
    // Clamps, and raises OnValueChanged when the value really changes, as dragging does.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetMinValue(float min) { SetRange(min, _max); }
    void SetMaxValue(float max) { SetRange(_min, max); }
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }
    WiredEvent<float>& OnValueChanged() { return _onValueChanged; }
    Ref<RectTransform> Fill() const { return _fill; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;

private:
    bool TakesInput() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    WiredEvent<float> _onValueChanged;
};
