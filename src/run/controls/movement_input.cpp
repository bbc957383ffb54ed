/*
 * Sends one direction per frame to the character, read from the axes unless SetInputDirection has
 * supplied another.
 */
#include "run/controls/movement_input.h"

#include "combat/characters/character_data_controller.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(MovementInput) {
    FIELD(_onMovementInput);
    FIELD(_data);
    FIELD(OnPressMobility);
    METHOD(SetInputDirection);
    PRIORITY(-20);
}

void MovementInput::SetInputDirection(Vec2 direction) {
    _externalInput = direction != Vec2(0);
    _inputAxis = direction;
}

void MovementInput::Update() {
    // While movement is blocked nothing is sent, not even a zero.
    if (!_data->CanMove.Free()) return;
    if (!_externalInput) {
        // Both axes at 1 would have length 1.41; the clamp keeps a diagonal no stronger than a
        // straight push.
        _inputAxis = ClampLength({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}, 1);
        if (Input::GetKeyDown(EKey::E)) OnPressMobility.Invoke();
    }
    _onMovementInput.Invoke(_inputAxis);
}
