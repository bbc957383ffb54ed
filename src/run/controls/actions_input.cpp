#include "run/controls/actions_input.h"

#include "combat/characters/character_data_controller.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ActionsInput) {
    FIELD(_shotButton);
    FIELD(_evasionButton);
    FIELD(_swapWeaponButton);
    FIELD(_onShotDown);
    FIELD(_onShotUp);
    FIELD(_onEvasionDown);
    FIELD(_onSwapWeaponDown);
    METHOD(PressShot);
    METHOD(ReleaseShot);
    METHOD(PressEvasion);
    METHOD(PressSwapWeapon);
    PRIORITY(-5);  // After keys and sticks have steered, so that an evasion goes the new way.
}

void ActionsInput::OnCreate() {
    const auto bindingOf = [](FaceButtons button) { return EnumName(button) + "Android"; };
    _shotButtonString = bindingOf(_shotButton);
    _evasionButtonString = bindingOf(_evasionButton);
    _swapWeaponButtonString = bindingOf(_swapWeaponButton);
    _data = GetComponent<CharacterDataController>();
}

void ActionsInput::Update() {
    // A release always counts, or a shot held into a pause would never end.
    if (Input::GetButtonUp(_shotButtonString)) ReleaseShot();
    if (!_data->CanMove.Free() || Time::Scale() == 0) return;

    if (Input::GetButtonDown(_shotButtonString)) PressShot();
    if (Input::GetButtonDown(_evasionButtonString)) PressEvasion();
    if (Input::GetButtonDown(_swapWeaponButtonString)) PressSwapWeapon();
}
