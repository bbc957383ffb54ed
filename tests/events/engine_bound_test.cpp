/*
 * Checks the event classes where they meet the engine: components and scene objects as keys and
 * owners, game time against real time, scene loads, and assets. Most tests tie something to an
 * object, then hide or destroy it and step a frame before looking at the result. Notifications are
 * written to a shared trace, and taking its text also empties it, so each check covers what
 * happened since the one before.
 */
#include "engine/reflection/describe.h"
#include "events/conditional_events_collection.h"
#include "events/semaphores/error_event.h"
#include "events/semaphores/error_semaphore.h"
#include "events/semaphores/state_requester.h"
#include "events/singletons/guaranteed.h"
#include "events/singletons/guaranteed_so.h"
#include "events/states/bool_state_operations.h"
#include "events/states/component_state.h"
#include "events/states/constant_states.h"
#include "events/states/timed_states.h"
#include "events/trace.h"
#include "events/validators/timeout_tracker.h"
#include "events/validators/voidable_extensions.h"
#include "support/engine_test.h"

class EventsTestConfig : public Asset {
public:
    static void Describe(TypeInfo<EventsTestConfig>& type);
    // The default matters: a missing asset must come back with this 1, which the test tells apart
    // from the 5 in its file.
    int level = 1;
};
REGISTER_TYPE(EventsTestConfig) { FIELD(level); }

namespace {

class EventsInGame : public EngineTest {
protected:
    // Replaces the current scene, so that what was placed in it is gone. The two frames let the
    // load finish before the caller goes on, and calling this again simply writes the same file
    // anew.
    void LoadEmptyScene() {
        WriteAsset("scenes/Empty.json", R"({"objects": []})");
        Scenes::Load("Empty");
        Step(2);
    }

    Trace trace;
};

// Blocked through a raw pointer and released through a reference to the base class, after the
// component has been destroyed. The key must therefore be the component's identity, neither the
// type of the handle nor whether the object still lives; otherwise the semaphore would stay
// blocked for good.
TEST_F(EventsInGame, AComponentIsOneKeyHoweverItIsNamed) {
    Semaphore semaphore;
    const auto component = SceneObject::Create("Holder")->AddComponent<ComponentState>();
    semaphore.Block(component.Get());
    Destroy(component);
    Step();
    semaphore.Release(Ref<Component>(component));
    EXPECT_TRUE(semaphore.Free());
}

TEST_F(EventsInGame, AValidatedListenerEndsWithItsSceneObject) {
    ConditionalEventsCollection events;
    const auto object = SceneObject::Create("Anchor");
    const auto listener = Validated(
        events, [] {}, object);
    EXPECT_TRUE(listener->IsValid());
    Destroy(object);
    Step();
    EXPECT_FALSE(listener->IsValid());
}

// The request holds while the object is active and the wanted state is true, so turning either off
// and on gives a False and a True.
TEST_F(EventsInGame, ARequestFollowsAnObjectUntilItIsDestroyed) {
    StateRequester requester;
    BoolState wanted(true);
    const auto object = SceneObject::Create("Overlay");
    requester.RequestOn(object, wanted);
    EXPECT_TRUE(requester.Requested());
    requester.OnChange().Register(trace.Note<bool>("is"));

    object->SetActive(false);
    object->SetActive(true);
    SetFalse(wanted);
    SetTrue(wanted);
    EXPECT_EQ(trace.Take(), "is(False) is(True) is(False) is(True)");
    Destroy(object);
    Step();
    // Destroying the object accounts for the single False. These two flips would have added more
    // if the request still listened to the state.
    Flip(wanted);
    Flip(wanted);
    EXPECT_EQ(trace.Take(), "is(False)");
}

// The change is seen without a frame in between.
TEST_F(EventsInGame, IgnoreOnAnObjectRequestsWhileItIsActive) {
    StateRequester requester;
    const auto object = SceneObject::Create("Overlay");
    requester.IgnoreOn(object);
    EXPECT_TRUE(requester.Requested());
    object->SetActive(false);
    EXPECT_FALSE(requester.Requested());
}

// Only the component is destroyed, not its object. It must report that it is inactive before it
// reports that it is no longer alive.
TEST_F(EventsInGame, ComponentStatePublishesItsLife) {
    const auto state = SceneObject::Create("Watched")->AddComponent<ComponentState>();
    state->IsActive().OnChange().Register(trace.Note<bool>("active"));
    state->IsAlive().OnChange().Register(trace.Note<bool>("alive"));
    Destroy(state);
    Step();
    EXPECT_EQ(trace.Take(), "active(False) alive(False)");
}

TEST_F(EventsInGame, TimedStatesRunOnScaledTimeAndTimeoutsOnRealTime) {
    const TrueAfterSeconds rising(1);
    const FalseAfterSeconds falling(2);
    TimeoutTracker timeout(1);
    trace.Follow(rising);
    trace.Follow(falling);
    // A tracker counts as expired until its first Reset.
    EXPECT_TRUE(timeout.IsExpired());
    timeout.Reset();
    EXPECT_TRUE(timeout.IsValid());

    // With the scale at 0, three seconds pass for the timeout of one second and none for the
    // states. Afterwards 1.1 seconds turn the first state, and 2.1 in all turn the second; the
    // extra tenth keeps the checks clear of the exact frame.
    Time::SetScale(0);
    Run(3);
    EXPECT_TRUE(timeout.IsExpired());
    EXPECT_EQ(trace.Take(), "");
    Time::SetScale(1);
    Run(1.1f);
    EXPECT_EQ(trace.Take(), "change(True) true");
    Run(1);
    EXPECT_EQ(trace.Take(), "change(False) false");
}

// The query is asked again as frames go by, so the watch has to outlive the scene it was started
// in. The flag is captured by reference and turns true only after the load.
TEST_F(EventsInGame, AWatchedVoidableEndsWhenItsQueryTurnsEvenAfterASceneLoad) {
    const auto watched = std::make_shared<Voidable<>>([] {});
    bool done = false;
    VoidWhenTrue(watched, [&] { return done; });
    LoadEmptyScene();
    EXPECT_TRUE(watched->IsValid());
    done = true;
    Step();
    EXPECT_FALSE(watched->IsValid());
}

TEST_F(EventsInGame, SilentNullObjectsKeepNothingAndLoudOnesComplain) {
    // Removing a listener that was never added is reported as a success by a state that cannot
    // change.
    EXPECT_TRUE(TrueState::Instance().OnChange().Unregister([] {}));
    EXPECT_FALSE(BoolStateOperations::And({TrueState::Instance(), FalseState::Instance()}).Value());

    // One expected error for each of Block, Register and Trigger below. Block also returns false
    // and leaves the semaphore free, so the complaint is its whole effect.
    ExpectError("Death Blocking True a ERROR Semaphore");
    ExpectError(" Register in a ERROR event");
    ExpectError("ERROR event has been triggered with parameter T(False)");
    EXPECT_FALSE(ErrorSemaphore::Ref().Block("Death"));
    EXPECT_TRUE(ErrorSemaphore::Ref().Free());
    ErrorSemaphore::Ref().OnBlock().Register([] {});
    ErrorEvent<bool>::Ref().Trigger(false);
}

TEST_F(EventsInGame, AGuaranteedComponentIsFoundOrMadeAndCanBeMadeEternal) {
    LoadEmptyScene();
    const auto placed = SceneObject::Create("Placed")->AddComponent<ComponentState>();
    EXPECT_EQ(Guaranteed<ComponentState>::Instance(), placed);

    // The placed component goes with its scene, so Instance has to notice that and make a new one
    // instead of returning what it found before.
    LoadEmptyScene();
    const auto made = Guaranteed<ComponentState>::Instance();
    EXPECT_EQ(made->Owner().Name(), "_GS_ComponentState");
    // Asking for the eternal instance adopts the one already made rather than making a second.
    // From then on it survives a load, and its object carries the other prefix.
    EXPECT_EQ(Eternal<ComponentState>::Instance(), made);
    LoadEmptyScene();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Owner().Name(), "_ES_ComponentState");
}

TEST_F(EventsInGame, AGuaranteedAssetFallsBackToItsDefaults) {
    WriteAsset("data/Present.json", R"({"type": "EventsTestConfig", "level": 5})");
    EXPECT_EQ(GuaranteedSO<EventsTestConfig>("Present").Reference()->level, 5);
    const GuaranteedSO<EventsTestConfig> missing("Missing");
    EXPECT_EQ(missing.Reference()->level, 1);
    EXPECT_EQ(missing.Reference(), missing.Reference());
}

}  // namespace
