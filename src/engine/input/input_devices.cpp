/*
 * Drains SDL's event queue and turns input events into calls on VirtualInput, with SDL's codes and
 * coordinates translated to the engine's. Poll starts the SDL subsystems on first use and passes
 * each event to Handle, which shows it to the filters before dispatching it. Changes of focus also
 * release all controls and notify the application. One table of key runs serves both directions:
 * from SDL's position codes to EKey, and back again to find a key's name.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"
#include "engine/text/utf8.h"

namespace {

// Runs of keys that SDL and EKey list in the same order.
constexpr struct {
    SDL_Scancode first;
    SDL_Scancode last;
    // What `first` maps to; the rest of the run follows by offset, so a key inserted into EKey
    // inside a run would shift those after it.
    EKey key;
} Runs[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_SPACE, EKey::A},
    {SDL_SCANCODE_HOME, SDL_SCANCODE_UP, EKey::Home},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT, EKey::LeftControl},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RALT, EKey::RightControl},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, EKey::Return},
    {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_AC_BACK, EKey::Back},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, EKey::F1},
};

EKey KeyOf(SDL_Scancode code) {
    for (const auto& [first, last, key] : Runs) {
        // SDL_SCANCODE_C lies two past SDL_SCANCODE_A, which gives EKey::A + 2, or EKey::C.
        if (code >= first && code <= last) return static_cast<EKey>(static_cast<int>(key) + code - first);
    }
    return EKey::None;
}

// From 0..1 across the window with y down, as SDL has it.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

// The mouse counts in the window's points, which on a dense display are not pixels.
Vec2 MouseToScreen(Uint32 windowId, int x, int y) {
    // Stands in for the window's size if SDL no longer knows the window.
    Vec2Int size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of a point. In a window of 800 by 600 points on a screen of 1600
    // by 1200 pixels, (0, 0) becomes x = 0.5 / 800 * 1600 = 1 and y = (1 - 0.5 / 600) * 1200 =
    // 1199. The lower bound of 1 avoids dividing by zero.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(std::max(size.x, 1), std::max(size.y, 1)));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const EKey key = KeyOf(event.keysym.scancode);
    // SDL reports a repeat as one more key down, though the key has not moved, so it must not pass
    // for a press.
    if (event.repeat) return VirtualInput::RepeatKey(key);
    VirtualInput::SetKey(key, event.state == SDL_PRESSED);
}

// SDL mirrors fingers as a mouse; taking both would make each tap two.
void HandleMouseMove(const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID) VirtualInput::MoveMouse(MouseToScreen(event.windowID, event.x, event.y));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // Buttons past the right one, such as the side buttons, have no EMouseButton.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
    const EMouseButton button = event.button == SDL_BUTTON_LEFT    ? EMouseButton::Left
                                : event.button == SDL_BUTTON_RIGHT ? EMouseButton::Right
                                                                   : EMouseButton::Middle;
    // The move goes first, so that the press or release counts where this event puts it.
    VirtualInput::MoveMouse(MouseToScreen(event.windowID, event.x, event.y));
    VirtualInput::SetMouseButton(button, event.state == SDL_PRESSED);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // The fingers on a trackpad are not on the screen.
    const bool isTrackpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.touchId == SDL_MOUSE_TOUCHID || isTrackpad) return;
    const int finger = static_cast<int>(event.fingerId);
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return VirtualInput::FingerDown(finger, position);
    // A lift brings a position as well, and FingerUp takes none, so it is handed on as a move
    // beforehand.
    VirtualInput::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) VirtualInput::FingerUp(finger);
}

// EPadButton and EPadAxis are in SDL's order.
void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    // SDL numbers paddles and other extras after the direction pad; they have no EPadButton.
    if (event.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return;
    VirtualInput::SetPadButton(static_cast<EPadButton>(event.button), event.state == SDL_PRESSED, event.which);
}

void HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    // The triggers come after the sticks in SDL's order and are left out.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    const bool pointsDown = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's values run from -32768 to 32767, so the lowest would come out just below -1 without
    // the clamp.
    const float tilt = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL counts down as positive, EPadAxis up.
    VirtualInput::SetPadAxis(static_cast<EPadAxis>(event.axis), pointsDown ? -tilt : tilt, event.which);
}

// Takes SDL's device index, whereas ClosePad and the button and axis events go by instance id. The
// opened handle is not stored, since SDL can find it again by that id.
void OpenPad(int index) {
    if (!SDL_GameControllerOpen(index)) Log::Warning("Cannot open a gamepad: {}", SDL_GetError());
}

void ClosePad(SDL_JoystickID id) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    VirtualInput::UnplugPad(id);
}

// Releases are not listed, because a control whose release was swallowed would stay held.
bool CanBeSwallowed(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_TEXTINPUT || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEWHEEL ||
           type == SDL_FINGERDOWN || type == SDL_CONTROLLERBUTTONDOWN;
}

}  // namespace

InputDevices::~InputDevices() { SDL_QuitSubSystem(_subsystems); }

void InputDevices::Start() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw FatalError(std::string("No input: ") + SDL_GetError());
    _subsystems = SDL_INIT_EVENTS;
    // The game can run without gamepads, so a failure here only warns, while one of the event
    // subsystem above is fatal.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        _subsystems |= SDL_INIT_GAMECONTROLLER;
    } else {
        Log::Warning("No gamepads: {}", SDL_GetError());
    }
}

void InputDevices::Poll() {
    if (_subsystems == 0) Start();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void InputDevices::Handle(const SDL_Event& event) {
    bool isSwallowed = false;
    // No short cut here: each filter sees the event even if an earlier one has claimed it.
    for (const auto& filter : _filters) isSwallowed |= filter(event);
    if (isSwallowed && CanBeSwallowed(event.type)) return;

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return VirtualInput::Type(event.text.text);
        case SDL_MOUSEMOTION: return HandleMouseMove(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return VirtualInput::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event.cdevice.which);
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return SetFocus(false);
        case SDL_APP_DIDENTERFOREGROUND: return SetFocus(true);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Screen::ShowAgain();
            return;
    }
}

void InputDevices::SetFocus(bool hasFocus) {
    // A phone can report one switch both as an app event and as a window event; only a real change
    // gets past this line.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    // A control let go while the focus is elsewhere may never report it and would stay held.
    if (!hasFocus) VirtualInput::ReleaseAll();
    Application::NotifyPause(!hasFocus);
}

std::string InputDevices::KeyName(EKey key) {
    for (const auto& [first, last, firstKey] : Runs) {
        const int offset = static_cast<int>(key) - static_cast<int>(firstKey);
        // Return lies in two runs; the main key's comes first in the table and so wins over the
        // keypad's.
        if (offset < 0 || offset > last - first) continue;
        const SDL_Keycode code = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(first + offset));
        const std::string name = code == SDLK_UNKNOWN ? "" : SDL_GetKeyName(code);
        // SDL writes a-z in capitals, as keycaps have them, but not the other letters: "é".
        return CodePointCount(name) == 1 ? ToUpper(name) : name;
    }
    return "";
}

void InputDevices::SetTextInput(bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); }
