/*
 * Feeds virtual fingers and keys to the gesture interpreter and to key observers, and checks which
 * events come out. Listeners append words to a shared string, so one comparison covers the kind,
 * number and order of events. Input is picked up as frames pass, which is why each press, move or
 * release is followed by steps. The observer test shows how a blocked parent group silences the
 * observers of its child.
 */
#include "engine/input/virtual_input.h"
#include "support/engine_test.h"
#include "utils/input/gesture_interpreter.h"
#include "utils/input/input_observer.h"

namespace {

class Gestures : public EngineTest {
protected:
    Gestures() {
        // Double taps arrive through the same event as taps, so the dynamic type tells them apart.
        // Returning false leaves the gesture for other listeners.
        gestures->TapEvents().Subscribe([this](const std::shared_ptr<TapGesture>& tap) {
            heard += dynamic_cast<DoubleTapGesture*>(tap.get()) ? "double " : "tap ";
            return false;
        });
    }
    void Touch(Vec2 from, Vec2 to, float seconds) {
        VirtualInput::FingerDown(0, from);
        Step();
        // The finger is held still for this long before it moves, so time and distance can be
        // tested separately.
        Run(seconds);
        VirtualInput::FingerMove(0, to);
        Step();
        VirtualInput::FingerUp(0);
        Step(2);
    }

    Ref<GestureInterpreter> gestures =
        Build(R"({"components": {"GestureInterpreter": {}}})")->GetComponent<GestureInterpreter>();
    std::string heard;
};

TEST_F(Gestures, ShortStillTouchesAreTapsAndPairUp) {
    const Vec2 spot(100, 100);
    // Half a second is too long for a tap and 16 pixels are too far, while 15 still pass. The
    // third quick tap starts a new pair instead of joining the double tap.
    Touch(spot, spot, 0.5f);
    Touch(spot, {116, 100}, 0);
    EXPECT_EQ(heard, "");
    for (int i = 0; i < 3; ++i) Touch(spot, {115, 100}, 0);
    EXPECT_EQ(std::exchange(heard, ""), "tap double tap ");

    Touch({300, 100}, {300, 100}, 0);
    Run(0.35f);
    Touch({300, 100}, {300, 100}, 0);
    EXPECT_EQ(heard, "tap tap ") << "too far, then too late";
    // Just the last tap is still waiting for a partner; the earlier ones have been dropped.
    EXPECT_EQ(gestures->PossibleDoubleTaps().size(), 1u);
}

TEST_F(Gestures, ADragIsConsumedByTheHighestListenerAndCancelledByTheUi) {
    Build(R"({"components": {"Canvas": {}}, "children": [{"name": "Button",
        "components": {"RectTransform": {"size": [200, 200]}, "Image": {}, "Button": {}}}]})");
    // Subscribed first but with the default priority. The listener at priority 1 returns true and
    // consumes the drag, so this one must not be reached.
    gestures->DragEvents().Subscribe([](const auto&) {
        ADD_FAILURE() << "the drag was consumed";
        return false;
    });
    const auto follow = [this](const std::shared_ptr<DragGesture>& drag) {
        drag->OnDrag().Register([this] { heard += "move "; });
        drag->OnDragCancel().Register([this] { heard += "cancel "; });
        drag->OnDragComplete().Register([this] { heard += "complete "; });
        return true;
    };
    gestures->DragEvents().Subscribe(follow, 1);
    Step();

    // The button covers the middle of the screen, so a touch there belongs to the UI and gives no
    // tap.
    Touch({640, 360}, {640, 360}, 0);
    EXPECT_EQ(heard, "");
    VirtualInput::FingerDown(0, {10, 10});
    Step(2);
    // The first place starts a drag, the two on the button each cancel one, and the last starts
    // another that ends on release. Cancelled drags report completion too. The finger lifts where
    // it went down, hence the final tap.
    for (const Vec2& place : {Vec2(20, 10), Vec2(640, 360), Vec2(641, 360), Vec2(10, 10)}) {
        VirtualInput::FingerMove(0, place);
        Step();
    }
    VirtualInput::FingerUp(0);
    Step(2);
    EXPECT_EQ(heard, "move cancel complete cancel complete move complete tap ");
}

TEST_F(Gestures, ExactlyTwoFingersPinch) {
    std::vector<std::shared_ptr<PinchGesture>> pinches;
    gestures->PinchEvents().Subscribe([&](const std::shared_ptr<PinchGesture>& pinch) {
        pinches.push_back(pinch);
        pinch->OnPinchComplete().Register([this] { heard += "end "; });
        return true;
    });
    VirtualInput::FingerDown(0, {500, 500});
    VirtualInput::FingerDown(1, {510, 400});
    Step();
    VirtualInput::FingerMove(1, {480, 300});
    Run(0.5f);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_NEAR(pinches[0]->InitialAngle(), Pi - 0.1f, 0.001f);
    // The line between the fingers goes from (10, -100) to (-20, -200), across the point where
    // angles jump from Pi to -Pi. Plain subtraction would give about -6.08.
    EXPECT_NEAR(pinches[0]->AngleChange(), 0.2f, 0.001f) << "the short way across the seam";
    EXPECT_NEAR(pinches[0]->DistanceChange(), 100.5f, 0.01f);

    // A third finger ends the pinch, and lifting one of the three leaves two, which start a new
    // one.
    VirtualInput::FingerDown(2, {0, 0});
    Run(0.5f);
    EXPECT_EQ(heard, "end ");
    VirtualInput::FingerUp(0);
    Step(2);
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_TRUE(pinches[1]->IsValid());
    VirtualInput::FingerUp(1);
    Step(2);
    EXPECT_EQ(heard, "end end ");
}

using InputObservers = EngineTest;

TEST_F(InputObservers, PauseWithTheirGroupsAndMayIgnoreAHeldKey) {
    const auto host = Build(R"({"components": {"GestureInterpreter": {}}})")->GetComponent<Component>();
    const auto setKey = [this](bool down) {
        VirtualInput::SetKey(EKey::Space, down);
        Step(2);
    };
    // The child refers to its parent by pointer, so the parent is declared first and destroyed
    // last.
    InputGroup parent(host);
    InputGroup child(host, &parent);
    setKey(true);
    // The key is already down when both observers are made. The eager one reports it at once,
    // while the wary one waits for a release and a new press.
    const EngineKeyInputObserver eager(child, EKey::Space, false);
    const EngineKeyInputObserver wary(child, EKey::Space, true);
    const auto values = [&] { return std::pair(eager.Value(), wary.Value()); };
    EXPECT_EQ(values(), std::pair(true, false));
    setKey(false);
    setKey(true);
    EXPECT_EQ(values(), std::pair(true, true));

    parent.CanUpdate().Block("Popup");
    // The block works without a frame passing. After the release the held key is treated as it was
    // at creation, so the wary observer stays false.
    EXPECT_EQ(values(), std::pair(false, false));
    Step(2);
    EXPECT_EQ(values(), std::pair(false, false));
    parent.CanUpdate().Release("Popup");
    Step();
    EXPECT_EQ(values(), std::pair(true, false));
}

}  // namespace
