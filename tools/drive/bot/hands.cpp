/*
 * Turns the bot's moves and presses into input events of its one device: pad, keys or fingers on
 * the screen. Hold compares with what is held already and lets Press send changes alone, so it can
 * be called on each look. Tap and LetGo go through Hold for the buttons, while Submit sends its
 * events past it.
 */
#include "drive/bot/hands.h"

#include "drive/screen_reader.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"

namespace {

struct Binding {
    EKey key;
    EPadButton pad;
    const char* onScreen;
};

// Press finds a row by the button's number, so the rows must keep the order of the Button enum.
constexpr std::array<Binding, 3> Bindings = {{{EKey::J, EPadButton::South, "Actions/Fire"},
                                              {EKey::K, EPadButton::East, "Actions/Evade"},
                                              {EKey::L, EPadButton::West, "Actions/Swap"}}};

// Finger 0 is for taps on popups, and each button has a finger after the thumb's.
constexpr int Thumb = 1;

}  // namespace

void Hands::Move(Vec2 direction) {
    constexpr float KeyThreshold = 0.38f;  // The sine of half an eighth turn.
    switch (_device) {
        case EDevice::gamepad:
            VirtualInput::SetPadAxis(EPadAxis::LeftX, direction.x);
            VirtualInput::SetPadAxis(EPadAxis::LeftY, direction.y);
            break;
        case EDevice::keys:
            // Each axis is judged by itself, which gives eight directions: 30 degrees up from the
            // right is (0.87, 0.5), hence D and W, while 10 degrees is (0.98, 0.17) and D alone.
            VirtualInput::SetKey(EKey::D, direction.x > KeyThreshold);
            VirtualInput::SetKey(EKey::A, direction.x < -KeyThreshold);
            VirtualInput::SetKey(EKey::W, direction.y > KeyThreshold);
            VirtualInput::SetKey(EKey::S, direction.y < -KeyThreshold);
            break;
        case EDevice::touch: MoveThumb(direction); break;
    }
}

// The thumb lands in the stick's middle and tilts it from the next call on.
void Hands::MoveThumb(Vec2 direction) {
    // Places are given for a screen 720 high: at 1440 the middle is (380, 360) and a full tilt
    // 200.
    const float scale = Screen::Height() / 720.f;
    const Vec2 middle = Vec2(190, 180) * scale;
    const bool moves = direction != Vec2(0, 0);
    if (moves && _thumbIsDown) VirtualInput::FingerMove(Thumb, middle + direction * (100 * scale));
    if (moves && !_thumbIsDown) VirtualInput::FingerDown(Thumb, middle);
    if (!moves && _thumbIsDown) VirtualInput::FingerUp(Thumb);
    _thumbIsDown = moves;
}

void Hands::Hold(Button button, bool down) {
    if (std::exchange(_held.at(static_cast<int>(button)), down) != down) Press(button, down);
}

void Hands::Tap(Button button) {
    Hold(button, true);
    Hold(button, false);
}

void Hands::Press(Button button, bool down) {
    const Binding& binding = Bindings.at(static_cast<int>(button));
    const int finger = Thumb + 1 + static_cast<int>(button);
    if (_device == EDevice::gamepad) return VirtualInput::SetPadButton(binding.pad, down);
    if (_device == EDevice::keys) return VirtualInput::SetKey(binding.key, down);
    if (!down) return VirtualInput::FingerUp(finger);
    // The button is looked up at each press; while it is not shown, no finger goes down.
    if (const auto shown = ScreenReader::FindShown(binding.onScreen)) {
        VirtualInput::FingerDown(finger, ScreenReader::CenterOf(*shown));
    }
}

// Touch sends nothing here, as the bot taps the choice itself. These events bypass _held, so
// callers let go first: with Fire held on a pad, South would come up while _held still had it
// down.
void Hands::Submit() {
    for (const bool down : {true, false}) {
        if (_device == EDevice::gamepad) VirtualInput::SetPadButton(EPadButton::South, down);
        if (_device == EDevice::keys) VirtualInput::SetKey(EKey::Space, down);
    }
}

void Hands::LetGo() {
    Move({0, 0});
    for (const Button button : {Button::Fire, Button::Evade, Button::Swap}) Hold(button, false);
}
