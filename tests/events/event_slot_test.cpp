/*
 * Registers recording listeners on event slots, triggers the slots, and compares the recorded text
 * or the number of listeners left. Take hands over the notes gathered since the previous Take, so
 * an expectation covers just the steps directly above it. A slot learns that a listener has ended
 * by checking it, not by being told, so several cases need a Trigger before the count is exact.
 * The later cases end subscriptions through conditions and through validators, whose Void closes
 * one generation of subscriptions and opens the next.
 */
#include "events/event_slot.h"

#include <gtest/gtest.h>

#include "events/conditional_events_collection.h"
#include "events/trace.h"

namespace {

// The Watchable base lets a slot notice that a counter bound with Bind has been destroyed. AddOne
// takes no argument and returns a value, so it also shows that such a method can listen to an
// EventSlot<int>.
struct Counter : Watchable {
    void Add(const int& amount) { total += amount; }
    bool AddOne() { return ++total > 0; }
    int total = 0;
};

TEST(EventSlot, ASlotThatNeverFiresDoesNotKeepTheListenersOfTheGone) {
    EventSlot<int> slot;
    Counter staying;
    slot.Register(Bind(&staying, &Counter::Add));
    // Each passing counter dies at the end of its round, and no Trigger runs to clear it out. Dead
    // listeners must therefore be dropped along the way; the limit of 32 lets that happen in
    // batches.
    for (int visit = 0; visit < 1000; ++visit) {
        Counter passing;
        slot.Register(Bind(&passing, &Counter::Add));
    }
    EXPECT_LE(slot.EventsCount(), 32);
    slot.Trigger(2);
    EXPECT_EQ(staying.total, 2);
    EXPECT_EQ(slot.EventsCount(), 1);
}

TEST(EventSlot, CallsTheLongestFormFirst) {
    Trace trace;
    EventSlot<int, std::string> slot;
    IEventRegister<>& untyped = slot;
    // Registered first but called last: listeners taking more arguments run earlier, and
    // registration order decides only between listeners of the same form, as with a and b.
    untyped.Register(trace.Note("none"));
    slot.Register(trace.Note<int>("one"));
    slot.Register(trace.Note<int, std::string>("a"));
    slot.Register(trace.Note<int, std::string>("b"));
    // An empty listener is ignored, which is why five registrations give a count of 4.
    slot.Register(Listener<int>());

    slot.Trigger(7, "x");
    EXPECT_EQ(trace.Take(), "a(7)(x) b(7)(x) one(7) none");
    EXPECT_EQ(slot.EventsCount(), 4);
}

TEST(EventSlot, DescribesEachForm) {
    EventSlot<int, bool> slot;
    // The lambda takes just the int, so it is counted in the nested EventSlot<int> and not in the
    // outer slot.
    slot.Register([](int) {});
    EXPECT_EQ(slot.ToString(), "[EventSlot<int,bool>:0, Generic:[EventSlot<int>:1, Generic:[EventSlot:0]]]");
}

TEST(EventSlot, UnregistersOneEqualCallbackAtATime) {
    Counter counter, other;
    EventSlot<int> slot;
    slot.Register(Bind(&counter, &Counter::Add));
    slot.Register(Bind(&counter, &Counter::Add));
    slot.Register(Bind(&other, &Counter::AddOne));

    // Equality needs the same object and the same method. Here other is registered with AddOne, so
    // asking for its Add finds nothing.
    EXPECT_FALSE(slot.Unregister(Bind(&other, &Counter::Add)));
    // Removes one of the two equal callbacks, so Trigger(5) brings the total to 5 and not 10.
    EXPECT_TRUE(slot.Unregister(Bind(&counter, &Counter::Add)));
    slot.Trigger(5);
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(other.total, 1);
    EXPECT_TRUE(slot.Unregister(Bind(&counter, &Counter::Add)));
    EXPECT_FALSE(slot.Unregister(Bind(&counter, &Counter::Add)));
    EXPECT_TRUE(slot.Unregister(Bind(&other, &Counter::AddOne)));
}

TEST(EventSlot, DropsACallbackWhoseOwnerIsGone) {
    EventSlot<int> slot;
    auto counter = std::make_unique<Counter>();
    slot.Register(Bind(counter.get(), &Counter::Add));
    counter.reset();
    // Destroying the counter leaves its entry in the slot; this pass finds the owner gone and
    // removes the entry.
    slot.Trigger(1);
    EXPECT_EQ(slot.EventsCount(), 0);
}

TEST(EventSlot, ChangesDuringAPassWaitForTheNext) {
    Trace trace;
    EventSlot<> slot;
    const auto leaving = ToListener(trace.Note("leaving"));
    slot.Register([&] {
        // The running pass keeps to the listeners it began with, so leaving is still called and
        // joining waits. On the second pass Unregister returns false, which prevents a second
        // joining.
        if (slot.Unregister(leaving)) slot.Register(trace.Note("joining"));
    });
    slot.Register(leaving);

    slot.Trigger();
    EXPECT_EQ(trace.Take(), "leaving");
    slot.Trigger();
    EXPECT_EQ(trace.Take(), "joining");
}

TEST(EventSlot, ANestedTriggerEndsTheOuterPass) {
    Trace trace;
    EventSlot<int, int> slot;
    slot.Register(trace.Note<int, int>("first"));
    slot.Register([&](int depth, int) {
        // The depth test stops the recursion after one nested pass. That pass ends the outer one
        // for two-argument listeners, so last(0)(0) is missing, yet the outer call still goes on
        // to the shorter form and records short(0).
        if (depth == 0) slot.Trigger(1, 1);
    });
    slot.Register(trace.Note<int, int>("last"));
    slot.Register(trace.Note<int>("short"));

    slot.Trigger(0, 0);
    EXPECT_EQ(trace.Take(), "first(0)(0) first(1)(1) last(1)(1) short(1) short(0)");
}

TEST(EventSlot, SurvivesAListenerThatDestroysItsOwnerAndTheArgument) {
    struct Owner {
        EventSlot<std::string> slot;
        std::string text = "a text too long to be stored inline";
    };
    Trace trace;
    auto owner = std::make_unique<Owner>();
    // Destroys both the running slot and the string passed to it by reference. The late listener
    // must still be called with the whole text, so a pass may rely on neither of them staying
    // alive.
    owner->slot.Register([&](const std::string&) { owner.reset(); });
    owner->slot.Register(trace.Note<std::string>("late"));

    owner->slot.Trigger(owner->text);
    EXPECT_EQ(trace.Take(), "late(a text too long to be stored inline)");
}

TEST(EventSlot, AThrowingListenerEndsThePassAndHarmsNothing) {
    Trace trace;
    EventSlot<bool> slot;
    slot.Register([](bool fail) {
        if (fail) throw std::runtime_error("listener");
    });
    slot.Register(trace.Note("after"));

    // The exception reaches the caller and the listener after it is skipped. The next Trigger
    // shows that the slot still works.
    EXPECT_THROW(slot.Trigger(true), std::runtime_error);
    slot.Trigger(false);
    EXPECT_EQ(trace.Take(), "after");
}

TEST(EventSlot, ListenersMoveWithASlotButAreNotCopied) {
    Trace trace;
    EventSlot<int> source, relay;
    source.Register(relay.AsListener());
    relay.Register(trace.Note<int>("heard"));

    // A copy starts without listeners, so the 1 reaches nobody. Moving carries them along, and the
    // 2 arrives through relay.
    EventSlot<int> copy = source;
    copy.Trigger(1);
    EventSlot<int> moved = std::move(source);
    moved.Trigger(2);
    EXPECT_EQ(trace.Take(), "heard(2)");
}

TEST(ConditionalListener, IsDroppedForGoodOnceItsConditionFails) {
    Trace trace;
    EventSlot<> slot;
    bool holds = false;
    const auto listener = Conditional(trace.Note("called"), [&] { return holds; });
    slot.Register(listener);
    // This pass finds the condition false and drops the listener, so making the condition true
    // later cannot bring it back.
    slot.Trigger();
    TriggerIfValid(listener);
    holds = true;
    slot.Trigger();
    EXPECT_EQ(trace.Take(), "");
    EXPECT_EQ(slot.EventsCount(), 0);
    // A listener round an empty action is invalid even though its condition holds.
    EXPECT_FALSE(Conditional(Action<>(), [] { return true; })->IsValid());
}

TEST(Validator, VoidEndsEarlierSubscriptionsOnly) {
    Trace trace;
    EventSlot<> slot;
    ConditionalEventsCollection events;
    slot.Register(Validated(events, trace.Note("old")));
    // The new generation must be in force before OnVoid fires, or the same Void would end the
    // subscription made here.
    events.OnVoid().Register([&] { slot.Register(Validated(events, trace.Note("new"))); });

    events.Void();
    slot.Trigger();
    EXPECT_EQ(trace.Take(), "new");
    EXPECT_EQ(slot.EventsCount(), 1);
}

TEST(Validator, AFreshListenerUnregistersWithinItsGeneration) {
    Counter counter;
    EventSlot<int> slot;
    ConditionalEventsCollection events;
    const auto fresh = [&] { return Validated(events, Bind(&counter, &Counter::Add)); };
    slot.Register(fresh());
    slot.Register(fresh());

    // The bare callback does not equal its validated form. A fresh validated one does, but only
    // within the same generation, so after Void the remaining entry no longer matches.
    EXPECT_FALSE(slot.Unregister(Bind(&counter, &Counter::Add)));
    EXPECT_TRUE(slot.Unregister(fresh()));
    events.Void();
    EXPECT_FALSE(slot.Unregister(fresh()));
}

TEST(Validator, ItsDestructorDoesNotVoid) {
    Trace trace;
    EventSlot<> slot;
    {
        ConditionalEventsCollection events;
        slot.Register(Validated(events, trace.Note("called")));
        slot.Register(ValidatedVoid(events));
    }
    // The collection is gone by now. Its subscriptions go on, and the listener that would void it
    // has to cope with the missing target.
    slot.Trigger();
    slot.Trigger();
    EXPECT_EQ(trace.Take(), "called called");
}

TEST(Validator, VoidingFromAnEventStopsTheRestOfThatPass) {
    Trace trace;
    EventSlot<> slot;
    ConditionalEventsCollection events;
    slot.Register(Validated(events, trace.Note("before")));
    slot.Register(ValidatedVoid(events));
    slot.Register(Validated(events, trace.Note("after")));

    slot.Trigger();
    // One ended listener is still counted here; the second pass removes it and records nothing.
    EXPECT_EQ(slot.EventsCount(), 1);
    slot.Trigger();
    EXPECT_EQ(trace.Take(), "before");
    EXPECT_EQ(slot.EventsCount(), 0);
}

TEST(Validator, AnExtraCheckEndsTheSubscriptionToo) {
    ConditionalEventsCollection events;
    bool holds = true;
    const auto listener = Validated(
        events, [](int) {}, [&] { return holds; });
    EXPECT_TRUE(listener->IsValid());
    holds = false;
    EXPECT_FALSE(listener->IsValid());
    // Restored so that the last result is not owed to the current value of the condition.
    holds = true;
    events.Void();
    EXPECT_FALSE(listener->IsValid());
}

}  // namespace
