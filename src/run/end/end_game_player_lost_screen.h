#pragma once

#include "engine/scene/component.h"

class Button;

// A plain defeat panel. Either button keeps the run's loot and leads to the menu, where the next try begins.
class EndGamePlayerLostScreen : public Component {
public:
    static void Describe(TypeInfo<EndGamePlayerLostScreen>& type);

private:
    void OnCreate() override;

    Ref<Button> backToMenuButton;
    Ref<Button> tryAgainButton;
};
