#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CharacterDataController;

// Steers a playable character by keys or gamepad, each frame in which it may move. It updates before the on-screen
// sticks, so a held stick has the last word.
class MovementInput : public Component {
public:
    static void Describe(TypeInfo<MovementInput>& type);

    // Takes the place of the keys until it is called with zero.
    void SetInputDirection(Vec2 direction);

    WiredEvent<> OnPressMobility;

private:
    void Update() override;

    WiredEvent<Vec2> _onMovementInput;
    Ref<CharacterDataController> _data;

    Vec2 _inputAxis{0, 0};
    bool _externalInput = false;
};
