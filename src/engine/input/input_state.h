#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"

// Something that is held or not, and remembers how it stood a frame ago.
struct ButtonState {
    bool held = false;
    bool wasHeld = false;

    bool Pressed() const { return held && !wasHeld; }
    bool Released() const { return !held && wasHeld; }
    bool Changed() const { return held != wasHeld; }
    // Makes this one button out of two: held while either is.
    void operator|=(ButtonState other) { *this = {held || other.held, wasHeld || other.wasHeld}; }
};

// One thing that a device did.
struct InputEvent {
    enum class EKind { Key, KeyRepeat, Text, MouseMove, MouseButton, Wheel, Finger, FingerMove, PadButton, PadAxis };

    EKind kind;
    int code = 0;    // which key, button or axis
    int source = 0;  // which finger or gamepad
    bool down = false;
    bool canceled = false;
    Vec2 value{0, 0};
    std::string text{};
};

// Turns the stream of device events into a state that stands still for a frame. Each control may change once a frame;
// what else happened to it waits, in order, for the next. Input reads this and VirtualInput feeds it.
class InputState {
public:
    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    void ReleaseAll();
    void ReleasePad(int pad);
    void BeginFrame();

    ButtonState Key(EKey key) const { return _keys.at(static_cast<size_t>(key)); }
    bool KeyTyped(EKey key) const;
    ButtonState MouseButton(EMouseButton button) const { return _mouseButtons.at(static_cast<size_t>(button)); }
    // Of all gamepads together: held on any, or the farthest tilt.
    ButtonState PadButton(EPadButton button) const;
    float PadAxis(EPadAxis axis) const;

    std::span<const Pointer> Pointers() const { return _pointers; }
    Vec2 Wheel() const { return _wheel; }
    EInputDevice LastDevice() const { return _lastDevice; }
    const std::string& TypedText() const { return _typedText; }

private:
    using PadControl = std::pair<int, int>;  // the pad, and its button or axis

    void ForgetLastFrame();
    // False when the event has to wait for the next frame.
    bool TryApply(const InputEvent& event);
    bool TryApplyMouse(const InputEvent& event);
    bool TryApplyFinger(const InputEvent& event);
    void NoteDevice(const InputEvent& event);
    int FreeFingerId() const;

    std::vector<InputEvent> _queue;
    std::array<ButtonState, static_cast<size_t>(EKey::F12) + 1> _keys{};  // F12 is the last key
    std::vector<EKey> _repeatedKeys;
    std::array<ButtonState, 3> _mouseButtons{};
    std::map<PadControl, ButtonState> _padButtons;
    std::map<PadControl, float> _padAxes;
    std::vector<Pointer> _pointers{Pointer{}};
    std::map<int, int> _fingerIds;  // from the sender's number to the pointer's id
    Vec2 _wheel{0, 0};
    std::string _typedText;
    EInputDevice _lastDevice = EInputDevice::None;
};
