#pragma once

#include <string>
#include <utility>

// Presses of a named button that the player meant for a popup or screen. Fire and "Submit" share keys, so neither a
// key that was already down when it showed, such as fire held through a death, nor a press in a burst of firing,
// which follows the last release by a moment, is one.
class FreshPress {
public:
    // A press that comes sooner than this after a release is taken for one more shot.
    static constexpr float SettleSeconds = 0.3f;

    explicit FreshPress(std::string button = "Submit") : _button(std::move(button)) {}

    // When the popup or screen shows: what is held now is left over from before.
    void Reset();
    // True in the frame of a press that began after the last Reset, once the button had settled. Ask once a frame, or
    // a release may be missed.
    bool Down();
    const std::string& Button() const { return _button; }

private:
    std::string _button;
    bool _isArmed = true;   // the button has been up since the last Reset
    float _upSince = 0;  // unscaled time of its last release, or of the last Reset
};
