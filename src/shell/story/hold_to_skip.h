#pragma once

#include "engine/core/math.h"

// The gauge of a skip control: it fills while the control is held, and drains as fast when it is let go.
class HoldToSkip {
public:
    bool IsHeld() const { return _skipping; }
    void SetHeld(bool held) { _skipping = held; }

    // Gives how full the gauge is, from 0 to 1.
    float Advance(float delta, float skipTime) {
        _currentSkipTime = Clamp(_currentSkipTime + (_skipping ? delta : -delta), 0.f, skipTime);
        return _currentSkipTime / skipTime;
    }

private:
    bool _skipping = false;
    float _currentSkipTime = 0;
};
