/*
 * Drives an Animator over a small puppet scene and reads the outcome from the scene objects and a
 * test component. The fixture writes one controller as JSON, builds an object that uses it and
 * steps a frame; tests then set parameters, triggers or states, step some frames and compare the
 * pose. A frame is a sixtieth of a second, so frame counts stand for exact clip times. Expected
 * values combine a clip's keys with the rest pose the object was built in.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/drift_hold.h"
#include "engine/animation/state_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "support/engine_test.h"

namespace {

// Clips key these fields and call Note through the names registered below. The defaults are the
// rest values that face and tint must return to.
class Puppet : public Component {
public:
    static void Describe(TypeInfo<Puppet>& type);
    // Appends, so that one string shows both the order and the number of calls.
    void Note(const std::string& note) { notes += note; }

    Color tint;
    int frame = -1;
    std::string face = "calm";
    AnimationCurve curve;
    std::string notes;
};
REGISTER_TYPE(Puppet) {
    FIELD(tint);
    FIELD(frame);
    FIELD(face);
    FIELD(curve);
    METHOD(Note);
}

// Hit lists this class under its behaviours, so no test creates one; it is reached through
// GetBehaviour.
class EntryCounter : public StateBehaviour {
public:
    static void Describe(TypeInfo<EntryCounter>& type);
    void OnStateEnter(Animator&) override { ++entries; }

    int entries = 0;
};
REGISTER_TYPE(EntryCounter) {}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be written before Build, which loads it by name. A list of numbers spreads evenly
        // over its clip, so Walk's y has keys at 0, 0.5 and 1 s, while the keys of a map are times
        // in seconds.
        WriteAsset("data/Puppet.json", R"({ "type": "AnimatorController",
            "clips": {
                "Idle": {},
                "Walk": { "loop": true, "length": 1, "ease": "Linear", "Body:y": [0, 1, 0], "Body:scale": [2, [4, 1], 2],
                          "calls": [{ "at": 0, "call": "Puppet.Note", "with": "L" }, { "at": 0.5, "call": "Puppet.Note", "with": "R" }] },
                "Hit": { "length": 0.5, "next": "Idle", "behaviours": ["EntryCounter"], "Body:active": false,
                         "Puppet.face": ["ouch", "dizzy"], "Puppet.frame": { "0": 3, "0.4": 9 },
                         "Puppet.tint": { "0": "#ff0000", "0.5 Linear": "#0000ff" } },
                "Death": { "Body:rotation": 90, "Tail?:x": 1 } },
            "transitions": [
                { "to": "Death", "when": "Dead && Lives < 1", "fade": 0.5 },
                { "to": "Hit", "when": "Hit", "except": "Death", "fade": 0 },
                { "from": "Idle", "to": "Walk", "when": "Speed > 0.5", "fade": 0 },
                { "from": "Walk", "to": "Idle", "when": "!Speed", "exitTime": 1, "fade": 0 } ],
            "driven": { "Lean": { "Body:x": [0, 10] } } })");
        // Body's position and scale here are its rest pose: keyed positions are added to it and
        // keyed scales multiply it.
        puppet = Build(R"({ "name": "Puppet", "components": { "Animator": { "controller": "Puppet" }, "Puppet": {} },
                            "children": [{ "name": "Body", "position": [1, 5], "scale": [3, 3, 1] }] })")
                     ->GetComponent<Puppet>();
        animator = puppet->GetComponent<Animator>();
        body = puppet->Owner().Find("Body");
        // This frame starts the animator, so tests begin in Idle.
        Step();
    }

    Ref<Puppet> puppet;
    Ref<Animator> animator;
    Ref<SceneObject> body;
};

TEST_F(AnimatorTest, KeysPlacesRelativeToRestAndCallsOnEveryLap) {
    animator->SetFloat("Speed", 1);
    animator->SetFloat("Lean", 0.5f);
    animator->SetFloat("Unknown", 1);
    // 75 frames are 1.25 s, a quarter into the second lap. There y is halfway from 0 to 1, giving
    // 5 + 0.5, and the scale factors are 3 and 1.5, giving 9 and 4.5 from a rest of 3. Lean at 0.5
    // adds 5 to the resting x of 1. Calls fell at 0, 0.5 and 1 s.
    Step(75);
    EXPECT_NEAR(body->LocalPosition().y, 5.5f, 1e-3);
    EXPECT_EQ(body->LocalPosition().x, 6);
    EXPECT_NEAR(body->LocalScale().x, 9, 1e-2);
    EXPECT_NEAR(body->LocalScale().y, 4.5f, 1e-2);
    EXPECT_EQ(puppet->notes, "LRL");

    // The exit time of one lap has already passed and the fade is 0, so a single frame is enough
    // to be back at rest.
    animator->SetFloat("Speed", 0);
    Step();
    EXPECT_EQ(body->LocalScale(), Vec3(3, 3, 1));
    body->SetLocalPosition(Vec2(0, 0));
    Step();
    EXPECT_EQ(body->LocalPosition().y, 0) << "a part at rest is the code's to move";
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndKeyedFieldsReturnToRest) {
    std::string entered;
    animator->OnStateEntered().AddListener([&](const std::string& state) { entered += state; });
    animator->SetTrigger("Hit");
    // 12 frames are 0.2 s of the 0.5 s fade from red to blue, hence 0.4 blue. The frame field
    // holds 3 until its key at 0.4 s.
    Step(12);
    EXPECT_FALSE(body->IsActiveSelf());
    EXPECT_EQ(puppet->face, "ouch");
    EXPECT_EQ(puppet->frame, 3);
    EXPECT_NEAR(puppet->tint.b, 0.4f, 1e-3);
    // Now 0.45 s in: past the key at 0.4 s, but still inside Hit.
    Step(15);
    EXPECT_EQ(puppet->face, "dizzy");
    EXPECT_EQ(puppet->frame, 9);

    // Hit ends at 0.5 s and moves on to Idle. A trigger that was not used up would enter Hit again
    // and lengthen the string.
    Step(30);
    EXPECT_EQ(entered, "HitIdle");
    EXPECT_EQ(animator->GetBehaviour<EntryCounter>()->entries, 1);
    EXPECT_TRUE(body->IsActiveSelf());
    EXPECT_EQ(puppet->face, "calm");
    EXPECT_EQ(puppet->tint, Color::White);
}

TEST_F(AnimatorTest, TransitionsHeedExitTimeExceptionsAndFades) {
    animator->Play("Walk");
    // Speed is 0, so the condition for Idle holds from the start, but 50 frames are only 0.83 of a
    // lap. The next 15 pass the exit time.
    Step(50);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    Step(15);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // Lives was never set and counts as 0, so the conditions for Death and Hit both hold. Death is
    // listed first, and Hit's exception keeps the trigger from interrupting it. After 15 frames
    // the 0.5 s fade is half done: 45 of 90 degrees.
    animator->SetBool("Dead", true);
    animator->SetTrigger("Hit");
    Step(15);
    EXPECT_EQ(animator->CurrentState(), "Death");
    EXPECT_NEAR(body->LocalEulerAngles().z, 45, 0.1f);
    Step(20);
    EXPECT_NEAR(body->LocalEulerAngles().z, 90, 0.1f);
}

TEST_F(AnimatorTest, APooledObjectStartsAfreshButKeepsWhatWasAskedMeanwhile) {
    animator->SetBool("Dead", true);
    Step(40);
    puppet->Owner().SetActive(false);
    // This request must outlast the restart while Dead must not: the transition to Death names no
    // source state, so it would pull Walk back to Death.
    animator->Play("Walk");
    puppet->Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_EQ(body->LocalEulerAngles().z, 0);
    EXPECT_EQ(puppet->notes, "L");
}

TEST_F(AnimatorTest, AnOverrideKeepsTheStateAndACopyFindsItsRest) {
    WriteAsset("data/Limping.json", R"({ "type": "AnimatorController", "base": "Puppet",
        "pose": { "Puppet.face": "grim", "Body:y": 10 },
        "clips": { "Walk": { "like": "Walk", "ease": "Linear", "Body:y": [0, -1, 0] } } })");
    animator->SetFloat("Speed", 1);
    Step(15);
    animator->SetController(Resources::Load<AnimatorController>("Limping"));
    // Walk keeps its time across the change and is now at 0.5 s, where its new key is -1: rest 5,
    // pose 10, less 1 is 14. Had it started over, it would stand at 0.25 s and give 14.5.
    Step(15);
    EXPECT_NEAR(body->LocalPosition().y, 14, 1e-3);
    EXPECT_EQ(puppet->face, "grim");
    EXPECT_EQ(animator->GetFloat("Speed"), 1);

    // Copied while Body stands at 14. The copy must still know the rest of 5, to which the pose
    // adds 10; taking 14 as rest would count the pose twice.
    const auto copy = Instantiate(Ref<SceneObject>(puppet->Owner()));
    animator->SetController({});
    Step();
    EXPECT_EQ(copy->Find("Body")->LocalPosition().y, 15);
    EXPECT_EQ(body->LocalPosition().y, 5);
    EXPECT_EQ(puppet->face, "calm");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndItsClock) {
    const auto unscaled =
        Build(R"({ "components": { "Animator": { "controller": "Puppet", "unscaledTime": true, "speed": 2 } } })")
            ->GetComponent<Animator>();
    animator->Play("Walk");
    unscaled->Play("Walk");
    Time::SetScale(0);
    // A quarter of a second at speed 2 is half of Walk's one-second lap.
    Step(15);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    EXPECT_NEAR(unscaled->NormalizedTime(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, AtAFewFramesASecondPosesTogetherOnTheClocksStepsAndAtOnceOnAChangeOfState) {
    const auto other = Build(R"({ "components": { "Animator": { "controller": "Puppet", "framesPerSecond": 10 } },
                                  "children": [{ "name": "Body", "position": [1, 5] }] })");
    const auto later = Build(R"({ "components": { "Animator": { "controller": "Puppet", "framesPerSecond": 10,
                                                                 "posePhase": 0.5 } },
                                  "children": [{ "name": "Body", "position": [1, 5] }] })");
    later->GetComponent<Animator>()->Play("Walk");
    animator->SetFramesPerSecond(10);
    Step(3);
    animator->Play("Walk");
    other->GetComponent<Animator>()->Play("Walk");
    // Numbers the pose steps of the game clock, each six frames long. Animators of equal rate and
    // phase change with this number, not at intervals counted from their own start.
    const auto poseStep = [] { return FloorToInt(Time::Now() * 10); };
    int changes = 0, laterChanges = 0, together = 0, lastStep = poseStep();
    float lastY = body->LocalPosition().y, laterY = later->Find("Body")->LocalPosition().y;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const float y = body->LocalPosition().y;
        // Half a pose later, on other frames.
        const bool laterMoved = std::exchange(laterY, later->Find("Body")->LocalPosition().y) != laterY;
        if (frame > 0) {
            laterChanges += laterMoved;
            together += laterMoved && y != lastY;
        }
        // Played between two steps of the clock, the walk shows at once.
        if (frame == 0) {
            EXPECT_GT(y, 5);
        }
        if (frame > 0 && y != lastY) {
            ++changes;
            EXPECT_NE(poseStep(), lastStep) << "frame " << frame;
        }
        // One got its rate when built and the other later, yet they must agree on each frame.
        EXPECT_EQ(other->Find("Body")->LocalPosition().y, y) << "frame " << frame;
        lastY = y;
        lastStep = poseStep();
    }
    // Sixty frames are one second, so ten poses. The first frame is not counted, since it shows
    // the change of state.
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(laterChanges, 10);
    EXPECT_EQ(together, 0);
    EXPECT_TRUE(body->IsActiveSelf());
    animator->SetTrigger("Hit");
    Step();
    EXPECT_FALSE(body->IsActiveSelf());
}

TEST_F(AnimatorTest, ADriftHoldStillsAFewPosesASecondButNotEveryFramesOrAChangeOfState) {
    const auto every = Build(R"({ "components": { "Animator": { "controller": "Puppet" } },
                                  "children": [{ "name": "Body", "position": [1, 5] }] })");
    animator->SetFramesPerSecond(10);
    animator->Play("Walk");
    every->GetComponent<Animator>()->Play("Walk");
    Step();
    const auto y = [](const Ref<SceneObject>& object) { return object->LocalPosition().y; };
    const auto hold = Build(R"({ "components": { "DriftHold": {} } })");
    const float held = y(body), moving = y(every->Find("Body"));
    // Five pose steps pass in these 30 frames and must all be skipped, while the animator without
    // a frame rate keeps moving.
    Step(30);
    EXPECT_EQ(y(body), held);
    EXPECT_NE(y(every->Find("Body")), moving);
    animator->SetTrigger("Hit");
    Step();
    EXPECT_FALSE(body->IsActiveSelf());
    animator->Play("Walk");
    hold->SetActive(false);
    Step();
    const float released = y(body);
    // Twelve frames cover two pose steps, so a released animator must have moved.
    Step(12);
    EXPECT_NE(y(body), released);
}

TEST_F(AnimatorTest, ReportsEachFaultAndReadsTheRest) {
    // Expected before the load that reports them. The misspelt length serves twice: as an unknown
    // key, and by leaving the scale list no length to spread over.
    for (const char* fault : {"lenght", "no field \"size\"", "no ease", "out of order", "needs the clip's", "Nowhere",
                              "Puppet.Fly", "Speed >= 1", "no state \"Jump\""}) {
        ExpectError(fault);
    }
    WriteAsset("data/Faulty.json", R"({ "type": "AnimatorController",
        "clips": { "A": { "lenght": 1, "Puppet.size": 1, "x": { "1 Wobbly": 1 }, "y": { "1": 0, "0.5": 1 }, "scale": [1, 2],
                          "next": "Nowhere", "calls": [{ "call": "Puppet.Fly" }], "Puppet.frame": 4 } },
        "transitions": [{ "to": "A", "when": "Speed >= 1" }] })");
    animator->SetController(Resources::Load<AnimatorController>("Faulty"));
    animator->Play("Jump");
    Step();
    EXPECT_EQ(puppet->frame, 4);
}

TEST_F(AnimatorTest, ACurveFlowsThroughItsKeysWithoutOvershoot) {
    const AnimationCurve curve =
        Build(R"({ "components": { "Puppet": { "curve": [0, 9, 10] } } })")->GetComponent<Puppet>()->curve;
    // Runs past both ends, so the flat stretches outside the keys are checked too.
    for (float time = -0.1f; time < 1.1f; time += 0.01f) ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
    EXPECT_EQ(curve.Evaluate(0.5f), 9);
    // A straight line from 9 at 0.5 to 10 at 1 gives 9.02 here; a curve that eased to a stop at
    // the middle key would lie below it.
    EXPECT_GT(curve.Evaluate(0.51f), 9.02f) << "it must not rest at a key on its way";
    EXPECT_EQ(curve.Evaluate(2), 10);
}

}  // namespace
