#pragma once

#include "engine/scene/component.h"

class CharacterDataController;
class Label;

// A developer's panel with the live numbers of the player and the weapon in hand. The HUD starts with it hidden.
class GameplayDebugWindowController : public Component {
public:
    static void Describe(TypeInfo<GameplayDebugWindowController>& type);

private:
    void OnStart() override;
    void Update() override;

    Ref<Label> _debugText;
    Ref<CharacterDataController> _data;
};
