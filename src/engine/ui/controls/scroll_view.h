#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

class RectTransform;
class Scrollbar;

// Moves its content within the content's parent, which should have a Mask: by dragging, with momentum and springy
// ends, by the wheel and by a scroll bar. It runs on unscaled time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    Ref<RectTransform> Content() const { return _content; }
    // (0, 1) shows the content's top left corner and (1, 0) its bottom right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    // Brings a part of the content as near to the middle as the ends allow.
    void Reveal(const RectTransform& item);

    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    // How much content lies beyond the view's left and top edges, and the most that can.
    Vec2 Offset() const;
    Vec2 Overflow() const;
    void SetOffset(Vec2 offset);
    void JumpTo(Vec2 offset);
    // A move on screen as a change of the offset.
    Vec2 ToOffset(Vec2 pixels) const;
    void Coast(float seconds);
    void OnScrollbarMoved(float value);

    Ref<RectTransform> _content;
    Ref<Scrollbar> _scrollbar;
    bool _horizontal = false;
    bool _vertical = true;

    bool _dragging = false;
    Vec2 _pulledTo{0, 0};
    Vec2 _draggedThisFrame{0, 0};
    Vec2 _velocity{0, 0};
};
