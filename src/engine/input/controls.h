#pragma once

#include "engine/core/named_enum.h"

// Keys by their place on a US keyboard, so that W, A, S and D lie under the same fingers in every layout.
// Back is the back key of a phone or tablet.
// clang-format off
NAMED_ENUM(EKey,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt,
    Back,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

NAMED_ENUM(EMouseButton, Left, Right, Middle);

// The four face buttons go by compass point, whatever is printed on them.
NAMED_ENUM(EPadButton,
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right);
// clang-format on

// Right and up are positive.
NAMED_ENUM(EPadAxis, LeftX, LeftY, RightX, RightY);
