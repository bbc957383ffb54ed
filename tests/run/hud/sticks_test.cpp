/*
 * Moves virtual fingers and compares the directions a stick sends with the expected ones. Listen
 * saves the stick type before the stage starts and then records each direction in one shared list.
 * ExpectTilt reads the latest entry, so finger 0 must already be down when it is called.
 */
#include "run/controls/dynamic_virtual_analog_stick.h"
#include "run/controls/fixed_virtual_analog_stick.h"
#include "run/hud/hud_test.h"

namespace {

class Sticks : public HudTest {
protected:
    template <class Stick>
    void Listen(EJoystickType type) {
        Save().SetJoystickType(type);
        StartStage();
        TouchTheField();
        FindComponent<Stick>()->OnMoveStick.AddListener([this](Vec2 direction) { sent.push_back(direction); });
    }

    // Moves the thumb and checks what the stick says then.
    void ExpectTilt(Vec2 thumb, Vec2 direction) {
        VirtualInput::FingerMove(0, thumb);
        Step();
        EXPECT_LT(Distance(sent.back(), direction), 1e-3f) << thumb.x << ", " << thumb.y;
    }
    void ExpectOneZeroOnRelease() {
        // Emptied first, so that the five frames after the release must bring exactly one zero,
        // not one per frame.
        sent.clear();
        VirtualInput::FingerUp(0);
        Step(5);
        EXPECT_EQ(sent, std::vector{Vec2(0)});
    }

    std::vector<Vec2> sent;
};

TEST_F(Sticks, TheFixedOneTiltsFromItsMiddleUpToItsRim) {
    Listen<FixedVirtualAnalogStick>(EJoystickType::Static);
    EXPECT_FALSE(FindComponent<DynamicVirtualAnalogStick>());
    const Vec2 middle = CenterOf("FixedStick");
    VirtualInput::FingerDown(0, middle);
    Step();
    // 35 is half way to the rim, which lies at 70. The next thumb is 500 away and is cut to length
    // 1: (300, 400) / 500.
    ExpectTilt(middle + Vec2(0, -35), {0, -0.5f});
    ExpectTilt(middle + Vec2(300, 400), {0.6f, 0.8f});
    ExpectOneZeroOnRelease();
    EXPECT_EQ(CenterOf("FixedStick/Knob"), middle);
}

TEST_F(Sticks, TheDynamicOneLandsUnderTheThumbAndTrailsAfterIt) {
    Listen<DynamicVirtualAnalogStick>(EJoystickType::Dynamic);
    VirtualInput::FingerDown(1, {900, 500});  // The other thumb, and the older.
    VirtualInput::FingerDown(0, {200, 200});
    Step();
    ExpectTilt({235, 200}, {0.5f, 0});
    EXPECT_LT(Distance(CenterOf("Stick/Base"), Vec2(200, 200)), 0.01f);
    // The thumb is 210 from the base, well past the rim at 70, and the base follows to x = 270.
    // Back at 200 the thumb is then 70 to its left, a full tilt the other way.
    ExpectTilt({410, 200}, {1, 0});
    EXPECT_LT(Distance(CenterOf("Stick/Base"), Vec2(270, 200)), 0.01f);
    ExpectTilt({200, 200}, {-1, 0});
    ExpectOneZeroOnRelease();
}

}  // namespace
