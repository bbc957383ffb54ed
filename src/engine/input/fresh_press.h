#pragma once

#include <string>
#include <utility>

// Presses of a named button that began after a popup or screen appeared. Fire and "Submit" share keys, so a key that
// was already down when it showed, such as fire held through a death, does not count until it has been let go.
class FreshPress {
public:
    explicit FreshPress(std::string button = "Submit") : _button(std::move(button)) {}

    // When the popup or screen shows: what is held now is left over from before.
    void Reset();
    // True in the frame of a press that began after the last Reset. Ask once a frame, or a release may be missed.
    bool Down();
    // Held by a press that began after the last Reset.
    bool Held();
    const std::string& Button() const { return _button; }

private:
    std::string _button;
    bool _isArmed = true;  // the button has been up since the last Reset
};
