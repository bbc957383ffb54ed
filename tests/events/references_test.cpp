/*
 * Checks holders whose value can be replaced: what they announce, when synchronized callbacks run,
 * and how long subscriptions made for one value last. The requester adds a list of overrides, of
 * which the newest decides the value.
 */
#include <gtest/gtest.h>

#include "events/references/reference_override_requester.h"
#include "events/trace.h"

namespace {

TEST(CachedReference, SubscriptionsForAValueEndWhenItIsReplaced) {
    Trace trace;
    EventSlot<> ping;
    CachedReference<int> holder(1);
    Synchronize(holder, [&](int value, IEventValidator& validator) {
        ping.Register(Validated(validator, trace.Note("for" + std::to_string(value))));
    });
    holder.OnReferenceRemove().Register(trace.Note<int>("leaves"));
    // Fires ping while the old value is leaving. Its validator still holds at that moment, which
    // gives for1; the later ping finds only the subscription for 2.
    holder.OnReferenceRemove().Register(ping.AsListener());

    // Writing an equal value announces nothing, so leaves(1) appears once.
    holder.ChangeReference(1);
    holder.ChangeReference(2);
    ping.Trigger();
    EXPECT_EQ(trace.Take(), "leaves(1) for1 for2");
}

TEST(CachedReference, SynchronizeCallsAtOnceUnlessToldToSkipNull) {
    Trace trace;
    ConditionalEventsCollection events;
    CachedReference<std::shared_ptr<int>> holder;
    Synchronize(holder, trace.Note<std::shared_ptr<int>>("always"));
    Synchronize(holder, trace.Note("set"), false);
    // The first call is made even though the condition is false; the condition only stops the
    // later ones.
    Synchronize(holder, trace.Note("refused"), [] { return false; });
    Synchronize(holder, trace.Note("voided"), {events});
    EXPECT_EQ(trace.Take(), "always(NULL) refused voided");
    EXPECT_TRUE(holder.IsNull());

    events.Void();
    holder.ChangeReference(std::make_shared<int>(3));
    EXPECT_EQ(trace.Take(), "always(3) set");
}

TEST(ReferenceOverrideRequester, TheNewestRequestWins) {
    Trace trace;
    ReferenceOverrideRequester<float> scale(1);
    scale.OnReferenceSet().Register(trace.Note<float>("now"));
    scale.RequestOverride(0.5f, "A");
    scale.RequestOverride(0, nullptr);
    // A repeated key replaces its old request and moves to the newest place, so A is printed last
    // with 0.2.
    scale.RequestOverride(0.2f, "A");
    EXPECT_EQ(trace.Take(), "now(0.5) now(0) now(0.2)");
    EXPECT_EQ(scale.ToString(), "{ [ : 0 ], [ A: 0.2 ] }");

    // Neither this request nor the default decides the value while A stands, so both changes are
    // silent. The default of 2 shows once A is removed.
    scale.RemoveRequest(nullptr);
    scale.ChangeDefault(2);
    EXPECT_EQ(trace.Take(), "");
    scale.RemoveRequest("A");
    EXPECT_EQ(trace.Take(), "now(2)");
}

}  // namespace
