/*
 * A button held across Reset counts again only after Held has seen it up.
 */
#include "engine/input/fresh_press.h"

#include "engine/input/input.h"

void FreshPress::Reset() { _isArmed = !Input::GetButton(_button); }

bool FreshPress::Down() { return Held() && Input::GetButtonDown(_button); }

bool FreshPress::Held() {
    if (!Input::GetButton(_button)) _isArmed = true;
    return _isArmed && Input::GetButton(_button);
}
