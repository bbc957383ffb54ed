#include "engine/input/fresh_press.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

// Whatever the button did before is unknown, so it has to settle from now.
void FreshPress::Reset() {
    _isArmed = !Input::GetButton(_button);
    _upSince = Time::UnscaledNow();
}

bool FreshPress::Down() {
    if (Input::GetButtonUp(_button)) _upSince = Time::UnscaledNow();
    if (!Input::GetButton(_button)) _isArmed = true;
    return _isArmed && Input::GetButtonDown(_button) && Time::UnscaledNow() - _upSince >= SettleSeconds;
}
