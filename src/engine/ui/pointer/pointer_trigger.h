#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

// Turns the pointer events of its object into events that content can wire and code can listen to. For what must act
// on the press itself, such as the fire button; a Button beside it adds the pressed look.
class PointerTrigger : public Component, public PointerHandler {
public:
    static void Describe(TypeInfo<PointerTrigger>& type);

    WiredEvent<>& OnDown() { return _onDown; }
    WiredEvent<>& OnUp() { return _onUp; }
    WiredEvent<>& OnClick() { return _onClick; }
    WiredEvent<>& OnEnter() { return _onEnter; }
    WiredEvent<>& OnExit() { return _onExit; }

private:
    void OnPointerDown(const PointerEvent&) override { _onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { _onUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { _onClick.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { _onEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { _onExit.Invoke(); }

    WiredEvent<> _onDown;
    WiredEvent<> _onUp;
    WiredEvent<> _onClick;
    WiredEvent<> _onEnter;
    WiredEvent<> _onExit;
};
