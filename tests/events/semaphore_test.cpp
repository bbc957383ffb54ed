/*
 * Checks the semaphore, which is free while no key blocks it, and the requester and flag types
 * that track holders in a similar way. A semaphore counts its blocks per key and announces a
 * change of state only when the first block arrives or the last one goes. The cases also cover
 * what counts as the same key, how a semaphore follows a bool state, and listeners that change or
 * destroy the object they listen to.
 */
#include "events/semaphores/semaphore.h"

#include <gmock/gmock.h>

#include <optional>

#include "events/conditional_events_collection.h"
#include "events/semaphores/flag_semaphore.h"
#include "events/semaphores/semaphore_interection_extentions.h"
#include "events/semaphores/state_requester.h"
#include "events/states/bool_state.h"
#include "events/trace.h"

using testing::HasSubstr;

namespace {

class SemaphoreTest : public testing::Test {
protected:
    // Listens to all four events, so the trace shows their order as well: the transition, then the
    // state change, then the interaction.
    SemaphoreTest() {
        semaphore.OnBlock().Register(trace.Note("block"));
        semaphore.OnRelease().Register(trace.Note("release"));
        semaphore.OnStateChange().Register(trace.Note<bool>("free"));
        semaphore.OnInteraction().Register(trace.Note("touch"));
    }

    Trace trace;
    Semaphore semaphore;
};

TEST_F(SemaphoreTest, CountsPerKeyAndAnnouncesOnlyTransitions) {
    EXPECT_TRUE(semaphore.Block("Death"));
    EXPECT_EQ(trace.Take(), "block free(False) touch");
    // A literal and a std::string with the same text are one key, so the count becomes 2. The next
    // call leaves it at 2, and both return false because the semaphore was already blocked.
    EXPECT_FALSE(semaphore.Block(std::string("Death")));
    EXPECT_FALSE(semaphore.BlockButDoNotIncrease("Death"));
    EXPECT_THAT(semaphore.ToString(), HasSubstr("=> { Death(2) }] )"));

    // Releasing an unknown key counts as an interaction while the semaphore is blocked. With the
    // two calls above and the release from 2 to 1, that makes four touches.
    semaphore.Release("Stranger");
    semaphore.Release("Death");
    EXPECT_EQ(trace.Take(), "touch touch touch touch");
    semaphore.Release("Death");
    EXPECT_EQ(trace.Take(), "release free(True) touch");
}

TEST_F(SemaphoreTest, IgnoresTheNullKeyAndIdleCalls) {
    EXPECT_FALSE(semaphore.Block(nullptr));
    // An empty shared_ptr is treated like the null key.
    semaphore.Toggle(std::shared_ptr<int>());
    semaphore.Release("Death");
    semaphore.Clear();
    EXPECT_EQ(trace.Take(), "");

    semaphore.Toggle("");
    // Clear announces the release but no interaction, unlike Release.
    semaphore.Clear();
    EXPECT_EQ(trace.Take(), "block free(False) touch release free(True)");
}

TEST_F(SemaphoreTest, AnObjectKeyIsAnIdentityNotAnAddress) {
    std::optional<Watchable> holder(std::in_place);
    semaphore.Block(&*holder);
    // Builds a new object in the same storage, so the address stays the same while the key
    // differs, and the release below does not lift the block.
    holder.emplace();
    semaphore.Release(&*holder);
    EXPECT_FALSE(semaphore.Free());

    const auto record = std::make_shared<BoolState>();
    EXPECT_EQ(RequestKey(record), RequestKey(record.get()));
    EXPECT_NE(RequestKey(std::make_shared<int>()), RequestKey(std::make_shared<int>()));
}

TEST_F(SemaphoreTest, PrintsAKeyThatLeadsBackToIt) {
    // The semaphore is its own key, so printing it would recurse without end unless the inner
    // mention were cut short by the marker.
    semaphore.Block(&semaphore);
    EXPECT_THAT(semaphore.ToString(), HasSubstr("{ **InfinityLoopCondition_BlockedSemaphore("));
}

TEST_F(SemaphoreTest, AFailedConditionLeavesTheBlockButAVoidReleasesIt) {
    BoolState source(true);
    bool following = true;
    semaphore.BlockOn(source, [&] { return following; });
    // Once the condition fails, changes of the source are no longer followed. The block stays
    // until Clear removes it.
    following = false;
    SetFalse(source);
    EXPECT_FALSE(semaphore.Free());
    semaphore.Clear();

    ConditionalEventsCollection events;
    // The source is false here, so the semaphore is blocked at once. A Void lifts the block by
    // itself, and the flips afterwards have no effect.
    ReleaseOn(semaphore, source, events);
    EXPECT_FALSE(semaphore.Free());
    events.Void();
    EXPECT_TRUE(semaphore.Free());
    Flip(source);
    Flip(source);
    EXPECT_TRUE(semaphore.Free());
}

TEST_F(SemaphoreTest, FollowsAPlainValueState) {
    ValueState<bool> source(true);
    // The condition already fails at the start, so not even the current true value blocks.
    BlockOn(semaphore, source, [] { return false; });
    EXPECT_TRUE(semaphore.Free());
    BlockOn(semaphore, source);
    EXPECT_FALSE(semaphore.Free());
    SetFalse(source);
    EXPECT_TRUE(semaphore.Free());
}

TEST(Semaphore, MayBeDestroyedByAListenerAndBeforeItsSource) {
    Trace trace;
    BoolState source;
    auto semaphore = std::make_unique<Semaphore>();
    semaphore->BlockOn(source);
    // Destroys the semaphore in the middle of its own announcement. The interaction listener is
    // still called once, and later flips of the source must find no follower.
    semaphore->OnBlock().Register([&] { semaphore.reset(); });
    semaphore->OnInteraction().Register(trace.Note("touch"));
    for (int flips = 0; flips < 3; ++flips) Flip(source);
    EXPECT_EQ(trace.Take(), "touch");
}

TEST(StateRequester, IsTrueWhileSomebodyAsks) {
    Trace trace;
    StateRequester requester;
    trace.Follow(requester);
    requester.Request("a");
    requester.Request("b");
    requester.RemoveRequest("a");
    EXPECT_EQ(trace.Take(), "true change(True)");
    EXPECT_THAT(requester.ToString(), testing::StartsWith("( Requested State => { !!( [Blocked Semaphore("));
    requester.Clear();
    EXPECT_EQ(trace.Take(), "false change(False)");
}

TEST(FlagSemaphore, AnnouncesTheFirstAndTheLastHolder) {
    Trace trace;
    FlagSemaphore flags(trace.Note<std::string, bool>("lock"));
    for (const char* holder : {"a", "a", "b"}) flags.Lock("Door", holder);
    // One release undoes both locks by a, so holders are not counted here as keys are in a
    // semaphore. The stranger holds nothing and changes nothing.
    for (const char* holder : {"a", "stranger", "b"}) flags.Release("Door", holder);
    EXPECT_EQ(trace.Take(), "lock(Door)(True) lock(Door)(False)");
    EXPECT_FALSE(flags.Locked("Door"));
}

TEST(FlagSemaphore, ListenersMayLockTheNameThatTheyHearOf) {
    FlagSemaphore flags;
    // Takes the lock again whenever the name changes state. Releasing its own hold therefore ends
    // with the name locked once more, whereas Clear leaves it free.
    flags.OnChangeState().Register([&](const std::string& name) { flags.Lock(name, "listener"); });
    flags.Lock("Door", "a");
    flags.Release("Door", "a");
    flags.Release("Door", "listener");
    EXPECT_TRUE(flags.Locked("Door"));
    flags.Clear();
    EXPECT_FALSE(flags.Locked("Door"));
}

}  // namespace
