#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Button;

// A pair of arrows that step through a list of choices.
class CicleButton : public Component {
public:
    static void Describe(TypeInfo<CicleButton>& type);

    void SetInteractable(bool interactable);

    // With -1 for the previous choice and 1 for the next.
    WiredEvent<int> onButtonPressed;

private:
    void OnStart() override;

    Ref<Button> _previousButton;
    Ref<Button> _nextButton;
};
