/*
 * Keeps a value and a handle length, both as shares from 0 to 1, and lays the handle out by its
 * anchors. A press records where the handle is held, and dragging then goes through SetValue,
 * which calls Show before it raises the event, so listeners find the new value in place.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Scrollbar) {
    BASE(Control);
    FIELD_AS("handle", _handle);
    FIELD_AS("onValueChanged", _onValueChanged);
    METHOD(SetValue);
}

void Scrollbar::SetValue(float value) {
    if (Clamp01(value) == _value) return;
    Show(value, _length);
    _onValueChanged.Invoke(_value);
}

void Scrollbar::Show(float value, float visibleShare) {
    constexpr float ShortestHandle = 0.12f;
    _value = Clamp01(value);
    _length = Clamp(visibleShare, ShortestHandle, 1);
    if (!_handle) return;

    const int axis = Axis();
    Vec2 min(0), max(1);
    // The handle's low end has only 1 - _length to travel: at value 0.5 and length 0.4 it spans
    // 0.3 to 0.7.
    min[axis] = _value * (1 - _length);
    max[axis] = min[axis] + _length;
    _handle->SetAnchors(min, max);
    _handle->Owner().SetActive(_length < 1);
}

int Scrollbar::Axis() const {
    const Vec2 size = RectTransform::Of(Owner())->Size();
    return size.x > size.y ? 0 : 1;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    _grip = ShareAt(event.position) - _value * (1 - _length);
    // A press off the handle takes it by its middle, so it jumps there; a press on it does not
    // move it.
    if (_grip < 0 || _grip > _length) _grip = _length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the bar has nowhere to go, and the division would be by zero.
    if (IsUsable() && _length < 1) SetValue((ShareAt(event.position) - _grip) / (1 - _length));
}

float Scrollbar::ShareAt(Vec2 screenPoint) const {
    const auto rect = RectTransform::Of(Owner());
    const Rect area = rect->LocalRect();
    return InverseLerp(area.Min()[Axis()], area.Max()[Axis()], rect->WorldToLocal(screenPoint)[Axis()]);
}
