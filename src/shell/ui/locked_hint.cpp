#include "shell/ui/locked_hint.h"

#include "engine/reflection/describe.h"
#include "engine/ui/label.h"

REGISTER_TYPE(LockedHint) {
    FIELD(_label);
    FIELD(_seconds);
}

void LockedHint::Show(const std::string& text) {
    _label->SetText(text);
    // Shown anew, so that it springs up again on every press.
    Owner().SetActive(false);
    Owner().SetActive(true);
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine LockedHint::HideLater() {
    co_await Seconds(_seconds);
    Owner().SetActive(false);
}
