/*
 * Scrolls by moving the content's anchored position, which is the only record of where it stands:
 * Offset reads it back and SetOffset writes it. Dragging, coasting, the wheel and the scroll bar
 * all end in SetOffset. During a drag OnDrag moves the content while LateUpdate only measures the
 * speed, which Coast uses up after the release. Offset, Overflow and ToOffset need _content to be
 * set and to have a parent.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(ScrollView) {
    FIELD_AS("content", _content);
    FIELD_AS("scrollbar", _scrollbar);
    FIELD_AS("horizontal", _horizontal);
    FIELD_AS("vertical", _vertical);
    METHOD(ScrollToStart);
}

namespace {

// In canvas units and seconds.
constexpr float DragThreshold = 10;
constexpr float WheelStep = 90;
constexpr float LongestPull = 120;  // How far past an end the content can be dragged.
// Rates of exponential decay per second: after one second of coasting about 3% of the speed is
// left, and after 0.1 seconds of springing back about 25% of the stretch.
constexpr float Friction = 3.5f;
constexpr float SpringBack = 14;
constexpr float RestingSpeed = 5;
constexpr float VelocityResponse = 20;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset(), overflow = Overflow();
    return {InverseLerp(0, overflow.x, offset.x), 1 - InverseLerp(0, overflow.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) { JumpTo(Vec2(position.x, 1 - position.y) * Overflow()); }

void ScrollView::Reveal(const RectTransform& item) {
    JumpTo(Offset() + ToOffset(_content->ParentRect()->WorldRect().Center() - item.WorldRect().Center()));
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    // In canvas units, so at a screen scale of 2 a finger has to travel more than 20 pixels.
    const Vec2 travel = glm::abs(event.position - event.pressPosition) / Canvas::ScreenScale();
    const auto pulls = [&](int axis) { return Scrolls(axis) && Overflow()[axis] > 0 && travel[axis] > DragThreshold; };
    return _content && !_dragging && (pulls(0) || pulls(1));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _pulledTo = Offset();
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 step = ToOffset(event.delta);
    _pulledTo += step;
    _draggedThisFrame += step;
    // _pulledTo keeps the full pull and only what shows is damped, so dragging back retraces the
    // same path. Pulled 120 past an end, the content shows 120 / (2 + 1) = 40; pulled 240, it
    // shows 60; it never gets as far as 120.
    const Vec2 inside = glm::clamp(_pulledTo, Vec2(0), Overflow());
    const Vec2 beyond = _pulledTo - inside;
    SetOffset(inside + beyond / (2.f + glm::abs(beyond) / LongestPull));
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

bool ScrollView::OnWheel(Vec2 notches) {
    if (!_content || !((_horizontal && Overflow().x > 0) || (_vertical && Overflow().y > 0))) return false;
    // Most mice have only the one wheel, so it also works a list that scrolls sideways.
    JumpTo(Offset() + Vec2(_vertical ? notches.x : notches.x - notches.y, -notches.y) * WheelStep);
    return true;
}

void ScrollView::OnCreate() {
    if (_scrollbar) _scrollbar->OnValueChanged().AddListener(Bind(this, &ScrollView::OnScrollbarMoved));
}

void ScrollView::OnDisable() {
    // Left set, this would make AcceptsDrag refuse the next drag and keep LateUpdate from
    // coasting.
    _dragging = false;
    _velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    // Emptied even when no drag is on, so that an old move does not count towards the next drag's
    // speed. A finger that rests before it lets go adds zeros, and the speed fades.
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (_dragging)
        _velocity = Lerp(_velocity, dragged / seconds, seconds * VelocityResponse);
    else
        Coast(seconds);

    if (!_scrollbar) return;
    const int axis = _scrollbar->Axis();
    const float length = _content->Size()[axis], overflow = Overflow()[axis];
    // Show raises no event, whereas SetValue would come back through OnScrollbarMoved and JumpTo
    // and stop the coasting. Content 1000 long in a view of 400 overflows by 600, a share of 0.4.
    _scrollbar->Show(NormalizedPosition()[axis], overflow > 0 ? 1 - overflow / length : 1);
}

Vec2 ScrollView::Offset() const {
    const auto view = _content->ParentRect();
    const Rect frame = view->LocalRect(), content = _content->LocalRect();
    const Anchors anchors = _content->GetAnchors();
    // Worked out from the anchors, since the object's position lags when the view has just been resized.
    const Vec2 pivot = frame.Min() + frame.Size() * (anchors.min + (anchors.max - anchors.min) * _content->Pivot()) +
                       _content->AnchoredPosition();
    return {frame.x - (pivot.x + content.x), pivot.y + content.Max().y - frame.Max().y};
}

Vec2 ScrollView::Overflow() const {
    constexpr float Unnoticed = 0.5f;
    const Vec2 overflow = _content->Size() - _content->ParentRect()->Size();
    return {overflow.x > Unnoticed ? overflow.x : 0, overflow.y > Unnoticed ? overflow.y : 0};
}

void ScrollView::SetOffset(Vec2 offset) {
    // A greater offset moves the content left or up, hence the signs. The 0 holds a locked axis
    // where it is.
    const Vec2 change = (offset - Offset()) * Vec2(_horizontal ? -1 : 0, _vertical ? 1 : 0);
    if (Length(change) > 0.001f) _content->SetAnchoredPosition(_content->AnchoredPosition() + change);
}

void ScrollView::JumpTo(Vec2 offset) {
    _velocity = Vec2(0);
    SetOffset(glm::clamp(offset, Vec2(0), Overflow()));
}

Vec2 ScrollView::ToOffset(Vec2 pixels) const {
    const auto view = _content->ParentRect();
    return (view->WorldToLocal(pixels) - view->WorldToLocal({0, 0})) * Vec2(-1, 1);
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset() + _velocity * seconds;
    const Vec2 inside = glm::clamp(offset, Vec2(0), Overflow());
    for (int axis : {0, 1}) {
        const float beyond = offset[axis] - inside[axis];
        // Clamping returns a value within the ends unchanged, so `beyond` is exactly 0 there. Past
        // an end the speed dies twelve times as fast, and the stretch shrinks by itself.
        _velocity[axis] *= std::exp(-seconds * (beyond == 0 ? Friction : 3 * SpringBack));
        if (std::abs(_velocity[axis]) < RestingSpeed) _velocity[axis] = 0;
        offset[axis] = inside[axis] + (std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-seconds * SpringBack));
    }
    SetOffset(offset);
}

void ScrollView::OnScrollbarMoved(float value) {
    Vec2 position = NormalizedPosition();
    position[_scrollbar->Axis()] = value;
    SetNormalizedPosition(position);
}
