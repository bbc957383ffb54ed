#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/controls.h"

union SDL_Event;

// Listens to SDL: hands keys, mouse, fingers and gamepads on to VirtualInput, opens gamepads as they are plugged in,
// and tells the application when it is to quit (the window's close button, SIGINT, SIGTERM) or has lost the focus.
class InputDevices {
public:
    InputDevices() = default;
    InputDevices(const InputDevices&) = delete;
    ~InputDevices();

    void Poll();
    void Handle(const SDL_Event& event);
    void AddFilter(std::function<bool(const SDL_Event&)> filter) { _filters.push_back(std::move(filter)); }
    static void SetTextInput(bool active);
    // What the keyboard's layout prints on the key at this position, such as "Z" for EKey::W on a French keyboard;
    // empty when SDL does not know.
    static std::string KeyName(EKey key);

private:
    void Start();
    void SetFocus(bool hasFocus);

    std::vector<std::function<bool(const SDL_Event&)>> _filters;
    unsigned _subsystems = 0;
    bool _hasFocus = true;
};
