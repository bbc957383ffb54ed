/*
 * Feeds the input system made-up events, either raw SDL ones through the device handler or
 * engine-level ones through VirtualInput, and checks what Input reports frame by frame. Events
 * only queue up state; a Step has to follow before a test reads the result. Several tests build on
 * what earlier lines left held down, so the order of their statements matters.
 */
#include "engine/input/input.h"

#include <SDL_events.h>

#include <functional>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_devices.h"
#include "engine/input/virtual_input.h"
#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
protected:
    // Hands the event straight to the device state, without passing through SDL's own queue.
    static void Send(SDL_Event event) { Static<InputDevices>().Handle(event); }

    static void SendKey(SDL_Scancode code, bool down) {
        SDL_Event event{.type = down ? SDL_KEYDOWN : SDL_KEYUP};
        // SDL's pressed and released states are 1 and 0, so the bool converts directly.
        event.key.state = down;
        event.key.keysym.scancode = code;
        Send(event);
    }

    // A letter a frame: P pressed, H held, R released.
    std::string Watch(const char* button, int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so input sent before the call shows up in the
            // first letter.
            Step();
            // Presses and releases are asked about before holding, so a frame with an edge is not
            // written down as a plain H.
            seen += Input::GetButtonDown(button) ? 'P'
                    : Input::GetButtonUp(button) ? 'R'
                    : Input::GetButton(button)   ? 'H'
                                                 : '.';
        }
        return seen;
    }
};

TEST_F(InputTest, QuickTapsAreSpreadOverFramesWithoutHoldingUpOtherKeys) {
    // Two full taps arrive before a single frame has run. They must come out one change per frame,
    // P R P R, or the second tap would be lost.
    for (const bool down : {true, false, true, false}) VirtualInput::SetKey(EKey::Space, down);
    VirtualInput::SetKey(EKey::D, true);
    EXPECT_EQ(Watch("XAndroid", 1), "P");
    // D was sent after all four changes of Space, yet it counts in the very first frame: one key's
    // backlog does not delay another.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Watch("XAndroid", 4), "RPR.");
}

TEST_F(InputTest, AButtonIsHeldUntilItsLastControlLetsGo) {
    VirtualInput::SetKey(EKey::J, true);
    EXPECT_EQ(Watch("XAndroid", 2), "PH");
    // The pad button takes over before J lets go, so the button sees neither a release nor a
    // second press.
    VirtualInput::SetPadButton(EPadButton::South, true, 3);
    VirtualInput::SetKey(EKey::J, false);
    EXPECT_EQ(Watch("XAndroid", 2), "HH");
    // Unplugging a pad must let go of what it held, or the button would stay down for good.
    VirtualInput::UnplugPad(3);
    EXPECT_EQ(Watch("XAndroid", 2), "R.");

    // While text is being typed, a key that normally drives the button must not trigger it.
    Input::SetTextInput(true);
    VirtualInput::SetKey(EKey::J, true);
    EXPECT_EQ(Watch("XAndroid", 1), ".");

    ExpectError("Jump");
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, SticksHaveADeadZoneAndPointUp) {
    SDL_Event event{.type = SDL_CONTROLLERAXISMOTION};
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis is negative upwards, hence the flipped sign. -3000 is about 0.09 of full
    // tilt and reads as zero. -19660 is about 0.6 and reads as 0.5, which fits a dead zone of 0.2
    // with the rest stretched to the full range: (0.6 - 0.2) / 0.8 = 0.5.
    for (const auto& [raw, expected] : {std::pair{-3000, 0.f}, {-19660, 0.5f}, {-32768, 1.f}}) {
        event.caxis.value = static_cast<Sint16>(raw);
        Send(event);
        Step();
        EXPECT_NEAR(Input::GetAxis("Vertical"), expected, 1e-3);
    }
}

TEST_F(InputTest, TheLastDeviceIsTheOneLastPressedOrTilted) {
    EXPECT_EQ(Input::LastDevice(), EInputDevice::None);
    // The steps share one history: each expectation also depends on the device left by the one
    // before it.
    const auto after = [this](const std::function<void()>& act) {
        act();
        Step(2);
        return Input::LastDevice();
    };
    EXPECT_EQ(after([] { VirtualInput::FingerDown(0, {10, 10}); }), EInputDevice::Finger);
    EXPECT_EQ(after([] { VirtualInput::SetKey(EKey::D, true); }), EInputDevice::Keys);
    EXPECT_EQ(after([] { VirtualInput::FingerMove(0, {40, 10}); VirtualInput::SetKey(EKey::D, false); }), EInputDevice::Keys)
        << "neither a moving finger nor a release is a new press";
    EXPECT_EQ(after([] { VirtualInput::SetPadAxis(EPadAxis::LeftX, 0.3f); }), EInputDevice::Keys) << "a stick at rest";
    EXPECT_EQ(after([] { VirtualInput::SetPadAxis(EPadAxis::LeftX, 0.9f); }), EInputDevice::Gamepad);
    // Moving the mouse is not enough to take over from the gamepad; the click that follows is.
    EXPECT_EQ(after([] { VirtualInput::MoveMouse({5, 5}); }), EInputDevice::Gamepad);
    EXPECT_EQ(after([] { VirtualInput::SetMouseButton(EMouseButton::Left, true); }), EInputDevice::Mouse);
}

TEST_F(InputTest, FingersKeepTheirNumbersAndPressWhereTheyLanded) {
    // This finger lands, moves and lifts within one frame, and must still be seen as a press first
    // and a release later.
    VirtualInput::FingerDown(70, {10, 10});
    VirtualInput::FingerMove(70, {15, 10});
    VirtualInput::FingerUp(70);
    VirtualInput::FingerDown(90, {500, 20});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::PrimaryPointer().pressed);
    // The press is reported where the finger landed, not at (15, 10) where it had moved by the
    // time of the step.
    EXPECT_EQ(Input::PrimaryPointer().position, Vec2(10, 10));

    Step();
    EXPECT_TRUE(Input::Touches()[0].released);
    // The movement held back from the first frame arrives together with the release.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));

    VirtualInput::FingerDown(71, {1, 1});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // The finger still down keeps number 1 and moves to the front of the list. The new one takes
    // the freed number 0, so an index into the list is not a finger's number.
    EXPECT_EQ(Input::Touches()[0].id, 1);
    EXPECT_EQ(Input::Touches()[1].id, 0);
}

TEST_F(InputTest, KeysOfSdlArriveUnderTheirNames) {
    const std::pair<SDL_Scancode, EKey> keys[] = {{SDL_SCANCODE_W, EKey::W},
                                                  {SDL_SCANCODE_0, EKey::Digit0},
                                                  {SDL_SCANCODE_SPACE, EKey::Space},
                                                  {SDL_SCANCODE_ESCAPE, EKey::Escape},
                                                  {SDL_SCANCODE_PAGEDOWN, EKey::PageDown},
                                                  {SDL_SCANCODE_UP, EKey::Up},
                                                  {SDL_SCANCODE_RSHIFT, EKey::RightShift}};
    for (const auto& [code, key] : keys) {
        SendKey(code, true);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(key)) << EnumName(key);
    }
}

TEST_F(InputTest, AFilterSwallowsPressesButNeverReleases) {
    SendKey(SDL_SCANCODE_A, true);
    Input::AddEventFilter([](const SDL_Event&) { return true; });
    SendKey(SDL_SCANCODE_B, true);
    // A was pressed before the filter existed. If its release were swallowed too, A would stay
    // held forever.
    SendKey(SDL_SCANCODE_A, false);
    Step(2);
    EXPECT_TRUE(Input::GetKeyUp(EKey::A));
    EXPECT_FALSE(Input::GetKey(EKey::B));
}

TEST_F(InputTest, LosingTheFocusCancelsAPressAndClosingQuits) {
    SDL_Event click{.type = SDL_MOUSEBUTTONDOWN};
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    Send(click);
    Step();
    EXPECT_TRUE(Input::Mouse().pressed);
    // The click carries no position, so it lies at SDL's (0, 0), the top left. The engine counts y
    // from the bottom, which puts it at the screen's height.
    EXPECT_NEAR(Input::MousePosition().y, Screen::Height(), 1);

    SDL_Event blur{.type = SDL_WINDOWEVENT};
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(blur);
    Step();
    EXPECT_TRUE(Input::Mouse().canceled);

    Send({.type = SDL_QUIT});
    Step();
    EXPECT_TRUE(Application::HasQuit());
}

}  // namespace
