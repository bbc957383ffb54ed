/*
 * Wraps each call in an InputEvent and pushes it onto the one shared InputState, so that keys,
 * text, mouse, fingers and pads enter in the order of the calls. UnplugPad and ReleaseAll build no
 * event and call InputState directly. Fields that a call leaves out keep InputEvent's defaults.
 */
#include "engine/input/virtual_input.h"

#include "engine/core/statics.h"
#include "engine/input/input_state.h"

namespace {

using EKind = InputEvent::EKind;

void Send(InputEvent event) { Static<InputState>().Push(std::move(event)); }

}  // namespace

void VirtualInput::SetKey(EKey key, bool down) {
    // EKey::None is dropped here, so no press or release of it is queued.
    if (key != EKey::None) Send({.kind = EKind::Key, .code = static_cast<int>(key), .down = down});
}

void VirtualInput::RepeatKey(EKey key) { Send({.kind = EKind::KeyRepeat, .code = static_cast<int>(key)}); }
void VirtualInput::Type(std::string text) { Send({.kind = EKind::Text, .text = std::move(text)}); }
void VirtualInput::MoveMouse(Vec2 position) { Send({.kind = EKind::MouseMove, .value = position}); }

void VirtualInput::SetMouseButton(EMouseButton button, bool down) {
    Send({.kind = EKind::MouseButton, .code = static_cast<int>(button), .down = down});
}

void VirtualInput::TurnWheel(Vec2 notches) { Send({.kind = EKind::Wheel, .value = notches}); }

void VirtualInput::FingerDown(int finger, Vec2 position) {
    Send({.kind = EKind::Finger, .source = finger, .down = true, .value = position});
}

void VirtualInput::FingerMove(int finger, Vec2 position) {
    Send({.kind = EKind::FingerMove, .source = finger, .value = position});
}

// The same kind as FingerDown's event, but with `down` and the position left at their defaults.
void VirtualInput::FingerUp(int finger) { Send({.kind = EKind::Finger, .source = finger}); }

void VirtualInput::SetPadButton(EPadButton button, bool down, int pad) {
    Send({.kind = EKind::PadButton, .code = static_cast<int>(button), .source = pad, .down = down});
}

void VirtualInput::SetPadAxis(EPadAxis axis, float value, int pad) {
    // An axis has one number, which travels in x; y is 0.
    Send({.kind = EKind::PadAxis, .code = static_cast<int>(axis), .source = pad, .value = {value, 0}});
}

void VirtualInput::UnplugPad(int pad) { Static<InputState>().ReleasePad(pad); }
void VirtualInput::ReleaseAll() { Static<InputState>().ReleaseAll(); }
