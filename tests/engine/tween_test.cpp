/*
 * Checks easing curves, and tweens and sequences that move or scale one box while frames are
 * stepped by hand. Sixty steps make a second, so expected values can be worked out from step
 * counts. Tweens can be killed or completed through their target, and callbacks leave their marks
 * in a shared trace that shows which ran and in what order.
 */
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace {

// Counts how often a routine that awaited a tween went on, whichever way the tween ended.
class TweenWaiter : public Component {
public:
    static void Describe(TypeInfo<TweenWaiter>& type);

    // Takes the tween by value, so the handle lives in the coroutine's frame while it is
    // suspended.
    Routine WaitFor(Tween tween) {
        co_await tween;
        ++resumed;
    }

    int resumed = 0;
};
REGISTER_TYPE(TweenWaiter) {}

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the position proportional to time.
    Tween SlideTo(float x, float seconds) { return TweenLocalPositionX(box, x, seconds).SetEase(EEase::Linear); }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string trace;
};

TEST(Ease, RunsFromZeroToOneWithoutJumps) {
    for (const EEase ease : EnumValues<EEase>()) {
        // Step jumps by design; every other curve may move at most 0.03 per thousandth.
        if (ease == EEase::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Ease(ease, i / 1000.f), Ease(ease, (i + 1) / 1000.f), 0.03f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Ease(EEase::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Ease(EEase::OutBack, 0.58f), 1.1f, 1e-3);
    // A smaller overshoot than the default, which would reach about 1.08 here.
    EXPECT_LT(Ease(EEase::OutBack, 0.7f, 0.5f), 1.01f);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayEvenWhileInactive) {
    const Tween tween = SlideTo(10, 1).SetDelay(0.5f).OnComplete([&] { trace += "done"; });
    // Moved after the tween was made, yet this is where it starts: after 0.5 s of delay and half
    // the slide, 2 + 8 * 0.5 = 6. Elapsed leaves the delay out.
    box->SetLocalPosition(Vec2(2, 7));
    box->SetActive(false);
    Step(60);
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3);

    tween.Pause();
    Step(60);
    EXPECT_NEAR(X(), 6, 1e-3);
    tween.Play();
    Step(30);
    EXPECT_EQ(box->LocalPosition(), Vec3(10, 7, 0));
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, EndsByKillCompletionOrTheDeathOfItsTarget) {
    const auto waiter = SceneObject::Create("Waiter")->AddComponent<TweenWaiter>();
    const auto start = [&](const char* name) {
        waiter->StartRoutine(waiter->WaitFor(SlideTo(10, 1).OnComplete([this, name] { trace += name; })));
    };
    start("killed");
    // Killing leaves the value where it is and skips OnComplete, but still wakes the waiter.
    KillTweens(box);
    Step(2);
    EXPECT_EQ(X(), 0);

    start("completed");
    // Completing jumps to the end value at once, with no frame in between.
    CompleteTweens(box);
    EXPECT_EQ(X(), 10);

    start("destroyed");
    Destroy(box);
    Step(3);
    EXPECT_EQ(trace, "completed");
    EXPECT_EQ(waiter->resumed, 3);
}

TEST_F(TweenTest, TakesTheTimeScaleDefaultWhenItIsMade) {
    SlideTo(10, 0.1f);
    // The slide was made before this and stays frozen at scale 0; the scaling made after it runs
    // on.
    Tween::SetIgnoreTimeScaleByDefault(true);
    TweenScale(box, 2, 0.1f);
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale().x, 2);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndCompletesThemAll) {
    const Sequence sequence = Sequence::Create(box);
    // Joined steps start together and the longer one counts, so "a" comes at 1 s and not at 0.5 s.
    // The interval lasts until 2 s and the second slide until 3 s.
    sequence.Append(SlideTo(10, 0.5f)).Join(TweenScale(box, 3, 1)).AppendCallback([&] { trace += "a"; });
    sequence.AppendInterval(1).Append(SlideTo(20, 1)).AppendCallback([&] { trace += "b"; }).OnComplete([&] {
        trace += "!";
    });
    Step(59);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(trace, "");
    // 150 frames make 2.5 s, halfway from 10 to 20. Killing with true then finishes the rest,
    // callbacks included.
    Step(91);
    EXPECT_NEAR(X(), 15, 1e-2);
    EXPECT_EQ(trace, "a");
    KillTweens(box, true);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(trace, "ab!");
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    ExpectError("broken");
    SlideTo(1, 0).OnComplete([] { throw std::runtime_error("broken"); });
    const Sequence sequence = Sequence::Create();
    sequence.AppendCallback([&] {
        // The sequence dies inside its own callback, and the burst of new tweens grows the set
        // while it is being updated. The slide to 5 must never run.
        sequence.Kill();
        for (int i = 0; i < 100; ++i) TweenScale(box, 2, 0);
    });
    sequence.Append(SlideTo(5, 0));
    Step(2);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(box->LocalScale().x, 2);
    EXPECT_FALSE(IsTweening(box));
}

TEST_F(TweenTest, PunchAndJumpGoOutAndComeBack) {
    TweenPunchScale(box, Vec3(0.5f), 0.5f);
    TweenLocalJump(box, {4, 0, 0}, 2, 1, 0.5f);
    // Holds the lowest scale in x and the highest in y, since a punch swings below 1 on its way
    // back.
    Vec2 scales(1, 1);
    float top = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        scales = {std::min(scales.x, box->LocalScale().x), std::max(scales.y, box->LocalScale().x)};
        top = std::max(top, box->LocalPosition().y);
    }
    EXPECT_LT(scales.x, 0.8f);
    EXPECT_NEAR(scales.y, 1.5f, 0.05f);
    EXPECT_NEAR(top, 2, 1e-3);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_EQ(box->LocalPosition(), Vec3(4, 0, 0));
}

}  // namespace
