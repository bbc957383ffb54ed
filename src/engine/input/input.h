#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/controls.h"

union SDL_Event;

// The mouse or one finger, in screen pixels from the lower left corner.
struct Pointer {
    static constexpr int MouseId = -1;

    int id = MouseId;  // a finger takes the lowest free number from 0 and keeps it until it lifts
    Vec2 position{0, 0};
    Vec2 delta{0, 0};       // since the frame before
    bool held = false;      // the finger, or the left mouse button, is down
    bool pressed = false;   // it went down this frame
    bool released = false;  // it came up this frame; never in the frame it went down
    bool canceled = false;  // released by the loss of focus and not by the player: no click should follow
};

// What the player last worked the game with. Keys and gamepads count as they are pressed or tilted, the mouse and
// fingers as they go down; moving the mouse does not count.
enum class EInputDevice { None, Keys, Gamepad, Mouse, Finger };
inline bool IsKeysOrPad(EInputDevice device) { return device == EInputDevice::Keys || device == EInputDevice::Gamepad; }

// What the player is doing this frame. The state changes only at the start of a frame, and a press and release that
// arrive together are spread over two frames, so no tap is too quick to be seen.
//
// Of each trio, Get... is true while held, Get...Down in the frame of the press and Get...Up in that of the release.
class Input {
public:
    // Named buttons and axes, bound to keys and gamepads in the asset "InputBindings". An unknown name is logged once.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // From -1 to 1, without smoothing.
    static float GetAxis(std::string_view name);

    static bool GetKey(EKey key);
    static bool GetKeyDown(EKey key);
    static bool GetKeyUp(EKey key);

    // The fingers on the screen, oldest first. One that lifts is listed for one more frame, as released.
    static std::span<const Pointer> Touches();
    static Pointer Mouse();
    // The mouse, then the touches.
    static std::span<const Pointer> Pointers();
    // The oldest finger, or the mouse when there is none.
    static Pointer PrimaryPointer();
    static Vec2 MousePosition() { return Mouse().position; }
    static bool GetMouseButtonDown(EMouseButton button);
    // Notches turned this frame; y is positive away from the player.
    static Vec2 Wheel();
    // None until the first press of the game.
    static EInputDevice LastDevice();

    // A text field turns this on while it has the caret. It brings up the screen keyboard, where there is one, and
    // keeps keys from working named buttons and axes, to the end of the frame in which it is turned off: the Return or
    // Escape that leaves the field does nothing else.
    static void SetTextInput(bool active);
    // What was typed this frame, as UTF-8.
    static const std::string& TypedText();
    // Like GetKeyDown, and true again each time the held key repeats.
    static bool GetKeyTyped(EKey key);

    // Shows each SDL event to `filter` before the game sees it. Returning true keeps a press, a turn of the wheel or
    // typed text from the game; releases always get through.
    static void AddEventFilter(std::function<bool(const SDL_Event&)> filter);
};
