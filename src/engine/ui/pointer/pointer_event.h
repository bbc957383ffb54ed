#pragma once

#include "engine/scene/scene_object.h"

// What one finger, or the mouse, is doing. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // Since the frame before.
    Vec2 delta{0, 0};
};

// For components that answer presses. An event goes to the first object, from the graphic under the pointer upward,
// that has an enabled handler, and there to every handler.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Goes to the object that was pressed, wherever the pointer is by now, and even if the object has been hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Follows OnPointerUp when the pointer is still over the object and no scroll view has taken it away.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// For components that follow a held pointer. When the drag goes to another object than the press did, the press ends.
class DragHandler {
public:
    // Asked at each move, from the pressed graphic upward, until one handler says yes.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// For components that answer the mouse wheel.
class WheelHandler {
public:
    // `notches.y` is positive away from the player. Returning false passes the turn on upward.
    virtual bool OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};
