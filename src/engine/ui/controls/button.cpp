/*
 * Turns a click into one of two events, each after its sound.
 */
#include "engine/ui/controls/button.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(Button) {
    BASE(Control);
    FIELD_AS("onClick", _onClick);
    FIELD_AS("onRefused", _onRefused);
    METHOD(Press);
}

void Button::Press() {
    if (!IsUsable()) return;
    PlaySound();
    _onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!Interactable()) {
        PlayRefusedSound();
        return _onRefused.Invoke();
    }
    // Press also asks the canvas groups; when one forbids use, the click raises neither event.
    Press();
}
