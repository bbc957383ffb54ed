/*
 * Checks the animators that carry a value to a desired one over several updates. Some tests call
 * `Update` themselves and read its result, which is true while the value is still on its way;
 * others let a `ManualUpdaterOnDemand` do it, stepped by `Advance`. Where the order of events
 * matters, a `Trace` notes them as text.
 */
#include <gtest/gtest.h>

#include "events/trace.h"
#include "utils/animation/circular_float_animator.h"
#include "utils/animation/color_animator.h"
#include "utils/animation/updater_on_demand.h"

namespace {

// Steps of 0.02 are summed as floats, so rounding may add a step; tests should not depend on the
// exact number of updates.
void Advance(ManualUpdaterOnDemand& updater, float seconds) {
    for (float time = 0; time < seconds; time += 0.02f) updater.Update(0.02f);
}

TEST(FloatAnimator, SpeedsUpThenSnapsToTheTarget) {
    Trace trace;
    FloatAnimator animator(0, 1);
    animator.Start(0);
    animator.OnChange().Register(trace.Note<float>("at"));
    animator.OnValueReach().Register(trace.Note("arrived"));
    EXPECT_TRUE(animator.IsOnMinimumValue().Value());
    // The desire of 5 lies above the maximum of 1, so the animator heads for 1 and arrives there.
    animator.SetDesire(5);

    // An update of no time keeps the animator running but announces no change: the trace begins
    // with 0.6.
    EXPECT_TRUE(animator.Update(0));
    EXPECT_TRUE(animator.Update(0.1f));
    EXPECT_FALSE(animator.Update(0.1f));
    EXPECT_EQ(trace.Take(), "at(0.6) at(1) arrived");
    EXPECT_EQ(animator.CurrentVelocity(), 0);
    EXPECT_TRUE(animator.IsOnMaximumValue().Value());
    EXPECT_TRUE(animator.NotOnMinimumValue().Value());
}

TEST(FloatAnimator, ArrivesAtTheUpdateAfterGoToEnd) {
    Trace trace;
    FloatAnimator animator;
    animator.Start(0);
    animator.SetDesire(100);
    animator.Update(0.1f);
    animator.OnChange().Register(trace.Note("moved"));
    animator.OnValueReach().Register(trace.Note("arrived"));

    // The jump raises no change event; only the arrival is noted.
    animator.GoToEnd();
    EXPECT_FALSE(animator.Update(0.1f));
    EXPECT_EQ(trace.Take(), "arrived");
    EXPECT_EQ(animator.CurrentVelocity(), 0);
}

TEST(FloatAnimator, AsksForUpdatesOnlyOnceStarted) {
    ManualUpdaterOnDemand updater;
    FloatAnimator animator(updater);
    // A desire set before `Start` does not move the value, however long the updater runs.
    animator.SetDesire(1);
    Advance(updater, 1);
    EXPECT_EQ(animator.Value(), 0);

    animator.Start(0);
    animator.SetDesire(1);
    // False means that the animator is already waiting for updates; once it has arrived, the same
    // request is accepted again.
    EXPECT_FALSE(updater.RequestUpdate(animator));
    Advance(updater, 1);
    EXPECT_EQ(animator.Value(), 1);
    EXPECT_TRUE(updater.RequestUpdate(animator));
}

TEST(FloatAnimator, MayBeDestroyedOnTheWay) {
    ManualUpdaterOnDemand updater;
    auto animator = std::make_unique<FloatAnimator01>(0, updater, 1);
    // The listener destroys the animator in the middle of its own update, so neither the animator
    // nor the updater may touch it after the event.
    animator->OnChange().Register([&] { animator.reset(); });
    animator->SetDesiredToMaximum();
    Advance(updater, 1);
    EXPECT_FALSE(animator);
}

TEST(CircularFloatAnimator, TakesTheShorterWay) {
    for (const float from : {170.f, -170.f}) {
        ManualUpdaterOnDemand updater;
        DegreeAnimator angle(updater, 100);
        angle.Start(from);
        // From 170 to -170 the short way is 20 degrees across 180, where the absolute value stays
        // between 170 and 180. The long way would pass through 0 and fail.
        angle.OnChange().Register([](float value) { EXPECT_NEAR(std::abs(value), 175, 5.001f); });
        angle.SetDesire(-from);
        Advance(updater, 2);
        EXPECT_FLOAT_EQ(angle.Value(), -from);
    }
}

TEST(ColorAnimator, WithoutATransitionTimeArrivesInOneUpdate) {
    ColorAnimator animator(0.f);
    // The alpha of 0 handed in here does not count: the value must still equal `Color::Blue`.
    animator.Setter(Color::Blue.WithAlpha(0));
    EXPECT_FALSE(animator.Update(0.02f));
    EXPECT_EQ(animator.Value(), Color::Blue);
}

TEST(ColorAnimator, RunsATransitionThatAnArrivalListenerStarts) {
    ManualUpdaterOnDemand updater;
    ColorAnimator animator(updater, 0.2f);
    std::vector<Color> arrivals;
    animator.OnDesiredReach().Register([&](Color color) {
        arrivals.push_back(color);
        // This also runs on the arrival at `Clear` and asks for `Clear` again, which must not
        // count as a third arrival.
        animator.SetColor(Color::Clear, true);
    });
    animator.SetColor(Color::Magenta, false);
    Advance(updater, 2);
    EXPECT_EQ(arrivals, (std::vector{Color::Magenta, Color::Clear}));
}

}  // namespace
