#pragma once

#include "engine/scene/component.h"

class Button;
class TutorialScreen;

// The confirm button of the rate-us popup: it closes the popup and opens the game's page, whose address is a setting.
class RateUsBehaviour : public Component {
public:
    static void Describe(TypeInfo<RateUsBehaviour>& type);

    void RateUs();

private:
    void OnStart() override;

    Ref<TutorialScreen> _screen;
    Ref<Button> _confirm;
};
