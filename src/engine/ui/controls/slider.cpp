/*
 * Holds a value within its range and shows it by moving the anchors of the fill and the handle.
 * SetValueSilently does the storing and the layout; SetValue adds the event, and dragging and
 * SetRange go through it.
 */
#include "engine/ui/controls/slider.h"

#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Slider) {
    BASE(Control);
    FIELD_AS("min", _min);
    FIELD_AS("max", _max);
    FIELD_AS("value", _value);
    FIELD_AS("wholeNumbers", _wholeNumbers);
    FIELD_AS("fill", _fill);
    FIELD_AS("handle", _handle);
    FIELD_AS("onValueChanged", _onValueChanged);
    METHOD(SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after storing, since rounding and clamping can undo a change: with whole numbers,
    // going from 3 to 3.4 gives 3 and no event.
    if (_value != before) _onValueChanged.Invoke(_value);
}

void Slider::SetValueSilently(float value) {
    // A share of nothing, such as health out of a maximum of 0, shows as empty.
    _value = std::isnan(value) ? _min : Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
    const float share = NormalizedValue();
    if (_fill) _fill->SetAnchors({0, 0}, {share, 1});
    if (_handle) _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // The handle moves even if the value stays, as its share of the range may differ. A value of
    // 80 cut to a maximum of 50 also raises the event.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // On release, so that a drag sounds once and not at each step.
    if (TakesInput()) PlaySound();
}

bool Slider::AcceptsDrag(const PointerEvent&) { return TakesInput(); }

void Slider::OnDrag(const PointerEvent& event) {
    if (!TakesInput()) return;
    const auto track = _handle->ParentRect();
    const Rect area = track->LocalRect();
    const float share = InverseLerp(area.x, area.Max().x, track->WorldToLocal(event.position).x);
    // Laid out from the right, the slider grows from there.
    SetNormalizedValue(_handle->IsMirrored() ? 1 - share : share);
}

void Slider::OnFieldsChanged() {
    Control::OnFieldsChanged();
    // Silent, because showing a stored value is not a change made by the player.
    SetValueSilently(_value);
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueSilently(_value);
}

// The handle is tested here because OnDrag measures along its parent.
bool Slider::TakesInput() const { return _handle && IsUsable(); }
