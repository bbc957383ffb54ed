/*
 * Turns the clicks of two arrows into one event that carries a step of -1 or 1. No index or bound
 * is kept here; that is up to the listener.
 */
#include "shell/ui/cicle_button.h"

#include "engine/ui/controls/button.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(CicleButton) {
    FIELD(_previousButton);
    FIELD(_nextButton);
    FIELD(onButtonPressed);
}

void CicleButton::OnStart() {
    _previousButton->OnClick().AddListener(Bind(this, [this] { onButtonPressed.Invoke(-1); }));
    _nextButton->OnClick().AddListener(Bind(this, [this] { onButtonPressed.Invoke(1); }));
}

void CicleButton::SetInteractable(bool interactable) {
    _previousButton->SetInteractable(interactable);
    _nextButton->SetInteractable(interactable);
}
