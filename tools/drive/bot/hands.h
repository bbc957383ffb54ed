#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

NAMED_ENUM(EDevice, gamepad, keys, touch);

// The bot's only way into the game: one device's stick and buttons. What is set stays so until it is set again.
class Hands {
public:
    enum class Button { Fire, Evade, Swap };

    explicit Hands(EDevice device) : _device(device) {}
    Hands(const Hands&) = delete;
    ~Hands() { LetGo(); }

    EDevice Device() const { return _device; }
    // A unit vector, or zero to stand. Keys come as near to it as their eight ways allow.
    void Move(Vec2 direction);
    void Hold(Button button, bool down);
    void Tap(Button button);
    // The key or pad button that goes on in a dialogue and presses what a popup has in focus.
    void Submit();
    void LetGo();

private:
    void MoveThumb(Vec2 direction);
    void Press(Button button, bool down);

    EDevice _device;
    std::array<bool, 3> _held{};
    bool _thumbIsDown = false;
};
