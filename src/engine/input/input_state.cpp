/*
 * Applies queued device events to a state that the game reads for a whole frame. BeginFrame first
 * makes the last frame's state the one to compare with, then tries the queued events in order, and
 * puts back those whose control has already changed. Fingers are kept as pointers behind the
 * mouse, and _fingerIds leads from the sender's number to the pointer's id; an entry and its
 * pointer come and go together.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>

namespace {

using EKind = InputEvent::EKind;

// For a press and release in one batch, the press sets held while wasHeld is still false, so the
// release is refused. In the next frame wasHeld is true and the release goes through.
bool TrySet(ButtonState& button, bool down) {
    if (button.Changed()) return false;
    button.held = down;
    return true;
}

void MoveTo(Pointer& pointer, Vec2 position) {
    // Adds up over several moves in a frame: from 10 to 14 and then 11 gives 4 - 3 = 1.
    pointer.delta += position - pointer.position;
    pointer.position = position;
}

}  // namespace

void InputState::ReleaseAll() {
    // A press still waiting here would otherwise follow the releases or hold them up.
    _queue.clear();
    for (int key = 0; key < std::ssize(_keys); ++key) Push({.kind = EKind::Key, .code = key});
    for (int button = 0; button < std::ssize(_mouseButtons); ++button) {
        Push({.kind = EKind::MouseButton, .code = button, .canceled = true});
    }
    for (const auto& [finger, id] : _fingerIds) Push({.kind = EKind::Finger, .source = finger, .canceled = true});
    // The map's key holds the pad first, the event takes the code first.
    for (const auto& [control, button] : _padButtons) Push({EKind::PadButton, control.second, control.first});
    for (const auto& [control, tilt] : _padAxes) Push({EKind::PadAxis, control.second, control.first});
}

void InputState::ReleasePad(int pad) {
    // Covers all buttons and not just those in _padButtons, since a first press may still be
    // waiting in the queue.
    for (int button = 0; button <= static_cast<int>(EPadButton::Right); ++button) Push({EKind::PadButton, button, pad});
    for (int axis = 0; axis <= static_cast<int>(EPadAxis::RightY); ++axis) Push({EKind::PadAxis, axis, pad});
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // The queue is emptied before the loop, because Push adds the refused events to it while the
    // loop runs. They keep their order.
    for (InputEvent& event : std::exchange(_queue, {})) {
        if (!TryApply(event)) {
            Push(std::move(event));
        } else {
            NoteDevice(event);
        }
    }
}

void InputState::NoteDevice(const InputEvent& event) {
    // A stick that rests a little off its middle does not take the game from the fingers.
    constexpr float Tilt = 0.5f;
    switch (event.kind) {
        case EKind::Key:
            if (event.down) _lastDevice = EInputDevice::Keys;
            break;
        case EKind::PadButton:
            if (event.down) _lastDevice = EInputDevice::Gamepad;
            break;
        case EKind::PadAxis:
            if (std::abs(event.value.x) > Tilt) _lastDevice = EInputDevice::Gamepad;
            break;
        case EKind::MouseButton:
            if (event.down) _lastDevice = EInputDevice::Mouse;
            break;
        case EKind::Finger:
            if (event.down) _lastDevice = EInputDevice::Finger;
            break;
        default: break;
    }
}

void InputState::ForgetLastFrame() {
    for (ButtonState& key : _keys) key.wasHeld = key.held;
    for (ButtonState& button : _mouseButtons) button.wasHeld = button.held;
    for (auto& [control, button] : _padButtons) button.wasHeld = button.held;

    // A lifted finger was shown as released for one frame and goes now, which frees its id and the
    // sender's number.
    std::erase_if(_pointers, [&](const Pointer& pointer) {
        if (pointer.id == Pointer::MouseId || pointer.held) return false;
        std::erase_if(_fingerIds, [&](const auto& entry) { return entry.second == pointer.id; });
        return true;
    });
    // Whatever is not named here, such as delta and pressed, falls back to its default.
    for (Pointer& pointer : _pointers) pointer = {.id = pointer.id, .position = pointer.position, .held = pointer.held};

    _repeatedKeys.clear();
    _wheel = {0, 0};
    _typedText.clear();
}

bool InputState::TryApply(const InputEvent& event) {
    switch (event.kind) {
        case EKind::Key: return TrySet(_keys.at(event.code), event.down);
        case EKind::PadButton: return TrySet(_padButtons[{event.source, event.code}], event.down);
        case EKind::MouseMove:
        case EKind::MouseButton: return TryApplyMouse(event);
        case EKind::Finger:
        case EKind::FingerMove: return TryApplyFinger(event);
        case EKind::KeyRepeat: _repeatedKeys.push_back(static_cast<EKey>(event.code)); break;
        case EKind::Text: _typedText += event.text; break;
        case EKind::Wheel: _wheel += event.value; break;
        // An axis never waits; the last value of the frame wins.
        case EKind::PadAxis: _padAxes[{event.source, event.code}] = event.value.x; break;
    }
    return true;
}

bool InputState::TryApplyMouse(const InputEvent& event) {
    // Moves wait too, so that a click is seen where it happened.
    if (std::ranges::any_of(_mouseButtons, &ButtonState::Changed)) return false;
    Pointer& mouse = _pointers.front();
    if (event.kind == EKind::MouseMove) {
        MoveTo(mouse, event.value);
        return true;
    }
    _mouseButtons.at(event.code).held = event.down;
    // The pointer follows the left button alone, so working another one leaves its held as it was.
    const ButtonState left = MouseButton(EMouseButton::Left);
    mouse.held = left.held;
    mouse.pressed = left.Pressed();
    mouse.released = left.Released();
    mouse.canceled = mouse.released && event.canceled;
    return true;
}

bool InputState::TryApplyFinger(const InputEvent& event) {
    const auto known = _fingerIds.find(event.source);
    if (known == _fingerIds.end()) {
        // Moves and lifts of an unknown finger are used up without effect, as after ReleaseAll has
        // ended a touch that is still on the glass.
        if (event.down) {
            _pointers.push_back({.id = FreeFingerId(), .position = event.value, .held = true, .pressed = true});
            _fingerIds[event.source] = _pointers.back().id;
        }
        return true;
    }

    Pointer& touch = *std::ranges::find(_pointers, known->second, &Pointer::id);
    // Moves wait as well, so the finger is seen where it landed or lifted. If the sender reuses
    // the number at once, the new touch waits until the old pointer is gone.
    if (touch.pressed || touch.released) return false;
    if (event.kind == EKind::FingerMove || event.down) {
        MoveTo(touch, event.value);
    } else {
        touch.held = false;
        touch.released = true;
        touch.canceled = event.canceled;
    }
    return true;
}

// With 0 and 2 taken this gives 1. The mouse's -1 is never in the way.
int InputState::FreeFingerId() const {
    int id = 0;
    while (std::ranges::find(_pointers, id, &Pointer::id) != _pointers.end()) ++id;
    return id;
}

bool InputState::KeyTyped(EKey key) const { return Key(key).Pressed() || std::ranges::count(_repeatedKeys, key) > 0; }

ButtonState InputState::PadButton(EPadButton button) const {
    ButtonState any;
    for (const auto& [control, state] : _padButtons) {
        if (control.second == static_cast<int>(button)) any |= state;
    }
    return any;
}

float InputState::PadAxis(EPadAxis axis) const {
    float farthest = 0;
    for (const auto& [control, tilt] : _padAxes) {
        // Compares sizes but keeps the sign: -0.8 on one pad beats 0.5 on another.
        if (control.second == static_cast<int>(axis) && std::abs(tilt) > std::abs(farthest)) farthest = tilt;
    }
    return farthest;
}
