#pragma once

#include "engine/ui/controls/control.h"

// Raises its event when it is pressed and released. A subclass may override the pointer handlers, calling these.
class Button : public Control {
public:
    static void Describe(TypeInfo<Button>& type);

    WiredEvent<>& OnClick() { return _onClick; }
    // A press while the button cannot be used, for a screen to say why.
    WiredEvent<>& OnRefused() { return _onRefused; }
    // What a click does, sound included; nothing while the button cannot be used.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

private:
    WiredEvent<> _onClick;
    WiredEvent<> _onRefused;
};
