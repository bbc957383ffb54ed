#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class CharacterDataController;

NAMED_ENUM(FaceButtons, X, Square, Triangle, Circle);

// Where firing, evading and swapping enter a playable character, from keys and gamepads or from the HUD's buttons. The
// character's template wires the events to its weapons and its evasion.
class ActionsInput : public Component {
public:
    static void Describe(TypeInfo<ActionsInput>& type);

    void PressShot() { _onShotDown.Invoke(); }
    void ReleaseShot() { _onShotUp.Invoke(); }
    void PressEvasion() { _onEvasionDown.Invoke(); }
    void PressSwapWeapon() { _onSwapWeaponDown.Invoke(); }

private:
    void OnCreate() override;
    void Update() override;

    FaceButtons _shotButton = FaceButtons::X;
    FaceButtons _evasionButton = FaceButtons::Circle;
    FaceButtons _swapWeaponButton = FaceButtons::Square;
    WiredEvent<> _onShotDown;
    WiredEvent<> _onShotUp;
    WiredEvent<> _onEvasionDown;
    WiredEvent<> _onSwapWeaponDown;

    // The names that the three have in the input bindings.
    std::string _shotButtonString;
    std::string _evasionButtonString;
    std::string _swapWeaponButtonString;
    Ref<CharacterDataController> _data;
};
