#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/controls.h"

// The one door through which input enters the game. Devices use it, and so do tests and the driver, whose events are
// therefore as real as a player's. Events queue up and show in Input from the next frame on.
//
// Positions are screen pixels from the lower left corner.
class VirtualInput {
public:
    static void SetKey(EKey key, bool down);
    static void RepeatKey(EKey key);
    static void Type(std::string text);

    static void MoveMouse(Vec2 position);
    static void SetMouseButton(EMouseButton button, bool down);
    static void TurnWheel(Vec2 notches);

    // `finger` is any number that tells the sender's fingers apart.
    static void FingerDown(int finger, Vec2 position);
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger);

    // All gamepads steer the one player; `pad` tells them apart.
    static void SetPadButton(EPadButton button, bool down, int pad = 0);
    static void SetPadAxis(EPadAxis axis, float value, int pad = 0);
    static void UnplugPad(int pad = 0);

    // Lets go of everything, as when the window loses the focus.
    static void ReleaseAll();
};
