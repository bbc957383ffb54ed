/*
 * Runs coroutines on a host component and follows them through a single counter. A routine adds 1
 * at its own steps and 100 where an outer or last part is reached, so a value such as 101 tells
 * which parts ran. The tests start routines, step frames and read the counter in between.
 */
#include "engine/core/time.h"
#include "probe.h"

namespace {
class RoutineTest : public EngineTest {
protected:
    // Counts once at the start and once after each wait.
    Routine Count(Wait wait, int times) {
        ++count;
        for (int i = 0; i < times; ++i) {
            co_await wait;
            ++count;
        }
    }

    Routine Nest(Routine inner) {
        co_await inner;
        count += 100;
    }

    Routine DoThenCount(Action<> action) {
        // Lets StartRoutine return first, so that the action can use a handle assigned from it.
        co_await NextFrame();
        action();
        ++count;
        co_await NextFrame();
        count += 100;
    }

    Routine AwaitHandle(RoutineHandle other) {
        co_await other;
        count += 100;
    }

    Ref<Probe> host = SceneObject::Create("Host")->AddComponent<Probe>();
    int count = 0;
};

TEST_F(RoutineTest, EachWaitLastsAsLongAsItSays) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    // A frame is a sixtieth of a second: half a second takes 30 frames, or 15 at double speed.
    // RealSeconds ignores the scale and so ends even while time stands still.
    const Case cases[] = {{NextFrame(), 0, 1},
                          {Seconds(0), 1, 1},
                          {Seconds(0.5f), 1, 30},
                          {Seconds(0.5f), 2, 15},
                          {RealSeconds(0.5f), 0, 30}};
    for (const auto& [wait, timeScale, frames] : cases) {
        Time::SetScale(timeScale);
        count = 0;
        // Making a routine runs none of it; StartRoutine runs it up to its first wait.
        Routine unstarted = Count(wait, 1);
        EXPECT_EQ(count, 0);
        const auto handle = host->StartRoutine(std::move(unstarted));
        Step(frames - 1);
        EXPECT_EQ(count, 1) << frames;
        Step();
        EXPECT_EQ(count, 2) << frames;
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, PhysicsStepsComeFiftyTimesASecond) {
    host->StartRoutine(Count(NextPhysicsStep(), 1000));
    // 61 frames are a little over one second, which holds 50 physics steps; with the count at the
    // start that makes 51.
    Step(61);
    EXPECT_EQ(count, 51);
}

TEST_F(RoutineTest, ANestedRoutineHandsBackAtOnceButNeverWithinItsFirstFrame) {
    host->StartRoutine(Nest(Count(NextFrame(), 1)));
    Step();
    EXPECT_EQ(count, 102);

    count = 0;
    // The inner routine ends without waiting. Even so the outer one goes on in the next frame, not
    // inside StartRoutine.
    host->StartRoutine(Nest(Count(NextFrame(), 0)));
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 101);
}

TEST_F(RoutineTest, AwaitingAHandleEndsWhenThatRoutineIsStopped) {
    const auto endless = host->StartRoutine(Count(Seconds(99), 1));
    host->StartRoutine(AwaitHandle(endless));
    Step(3);
    EXPECT_EQ(count, 1);
    endless.Stop();
    Step();
    EXPECT_EQ(count, 101);
    // Stopping a routine that has already ended is allowed.
    endless.Stop();
}

TEST_F(RoutineTest, EndedFromInsideItRunsOnToItsNextWait) {
    RoutineHandle self;
    const Action<> blink = [&] {
        host->Owner().SetActive(false);
        host->Owner().SetActive(true);
    };
    // Code after the ending still runs up to the next wait, which gives 1; had the routine
    // survived, it would be 201. Destroying the host comes last because the other cases need it.
    const Action<> endings[] = {[&] { self.Stop(); }, [&] { host->StopAllRoutines(); }, blink, [&] { Destroy(host); }};
    for (const auto& end : endings) {
        count = 0;
        self = host->StartRoutine(Nest(DoThenCount(end)));
        Step(5);
        EXPECT_EQ(count, 1);
    }
}

TEST_F(RoutineTest, ItGoesOnWhileDisabledButCannotStartWhileInactive) {
    host->StartRoutine(Count(NextFrame(), 2));
    host->SetEnabled(false);
    Step(2);
    host->Owner().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Count(NextFrame(), 2)).IsRunning());
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutineAndThoseAwaitingIt) {
    ExpectError("Host (Probe): broken");
    // The inner routine throws before it counts and the outer one never adds its 100, so the 4
    // comes from the other routine: 1 + 3.
    host->StartRoutine(Nest(DoThenCount([] { throw std::runtime_error("broken"); })));
    host->StartRoutine(Count(NextFrame(), 3));
    Step(5);
    EXPECT_EQ(count, 4);
}
}  // namespace
