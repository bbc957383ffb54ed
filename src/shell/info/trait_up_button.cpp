/*
 * Runs the normal button click first, then triggers _onClick without any condition.
 */
#include "shell/info/trait_up_button.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(TraitUpButton) { BASE(Button); }

void TraitUpButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    _onClick.Trigger();
}
