/*
 * Checks the listeners that wrap other listeners, and the validators that decide how long a
 * subscription lasts. The wrappers differ in whether they end before or after running their
 * callback, which matters when the callback triggers them again. Ending one makes a slot drop it
 * on a later pass; it does not by itself block a direct call.
 */
#include <gtest/gtest.h>

#include "events/conditional_events_collection.h"
#include "events/listeners/ending_triggers.h"
#include "events/listeners/event_filter.h"
#include "events/listeners/event_trigger_list.h"
#include "events/listeners/subscribers_collection.h"
#include "events/listeners/voidable.h"
#include "events/trace.h"
#include "events/validators/combined_validators.h"
#include "events/validators/conditional_events_collection_bs.h"
#include "events/validators/future.h"
#include "events/validators/lifetime_event_validator.h"

namespace {

TEST(Listeners, CallOnceVoidsBeforeItFires) {
    Trace trace;
    EventSlot<int> slot;
    const auto once = std::make_shared<CallOnce<int>>([&](int value) {
        trace.Note<int>("fired")(value);
        // Triggers the slot again from inside the callback. The listener has already ended by
        // then, so the nested pass finds nobody; if it ended afterwards, the value would climb
        // through 2, 3 and on without a stop.
        slot.Trigger(value + 1);
    });
    once->OnVoid().Register(trace.Note("void"));
    slot.Register(once);

    slot.Trigger(1);
    once->Void();
    EXPECT_EQ(trace.Take(), "void fired(1)");
    EXPECT_EQ(slot.EventsCount(), 0);
}

TEST(Listeners, ValidatedCallOnceIsNotSpentWhileItsConditionFails) {
    Trace trace;
    bool holds = false;
    ValidatedCallOnce once([&] { return holds; }, trace.Note("fired"));
    // A call refused by the condition does not use up the single shot, which is still there once
    // the condition holds.
    once.Trigger();
    EXPECT_EQ(trace.Take(), "");
    holds = true;
    once.Trigger();
    once.Trigger();
    EXPECT_EQ(trace.Take(), "fired");
}

TEST(Listeners, EndedOnesLeaveTheSlotButFireWhenCalledDirectly) {
    Trace trace;
    EventSlot<> slot;
    const auto voidable = std::make_shared<VoidableEventTrigger<>>(trace.Note("voided"));
    const auto expirable = std::make_shared<ExpirableTrigger<>>(trace.Note("expired"));
    slot.Register(voidable);
    slot.Register(expirable);
    voidable->Void();
    expirable->Expire();

    slot.Trigger();
    EXPECT_EQ(trace.Take(), "");
    EXPECT_EQ(slot.EventsCount(), 0);
    // The list calls both triggers although they have ended, unlike the slot above, which dropped
    // them uncalled.
    EventTriggerList<>({voidable, expirable}).Trigger();
    EXPECT_EQ(trace.Take(), "voided expired");
}

TEST(Listeners, SealedTriggerSealsAfterItsCallback) {
    int calls = 0;
    SealedTrigger<> sealed([&] {
        // Sealing happens after the callback returns, so this inner call still runs and makes the
        // count 2. The comparison with 1 keeps it from recursing further.
        if (++calls == 1) sealed.Trigger();
    });
    sealed.Trigger();
    sealed.Trigger();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sealed.IsValid());
}

TEST(Listeners, FiltersAreEqualOnlyRoundEqualListeners) {
    Trace trace;
    EventSlot<std::string> slot;
    const auto kept = ToListener(trace.Note<int>("kept"));
    const auto removed = ToListener(trace.Note<int>("removed"));
    const auto length = [](const std::string& text) { return static_cast<int>(text.size()); };
    slot.Register(Filtered<std::string>(kept, length));
    slot.Register(Filtered<std::string>(removed, length));

    // The filter given here differs from the registered one, yet the removal succeeds: equality
    // looks at the wrapped listener alone. That is also why kept is left in place.
    EXPECT_TRUE(slot.Unregister(Filtered<std::string>(removed, [](const std::string&) { return 0; })));
    slot.Trigger("four");
    EXPECT_EQ(trace.Take(), "kept(4)");
}

TEST(Listeners, SubscribersComeHighestLayerFirst) {
    SubscribersCollection<char> subscribers;
    subscribers.Subscribe('p');
    // A negative layer puts r behind the first p, which was given no layer, while 9 and 5 go ahead
    // of it.
    subscribers.Subscribe('r', -1);
    subscribers.Subscribe('q', 5);
    subscribers.Subscribe('p', 9);
    EXPECT_EQ(subscribers.Subscribers(), (std::vector{'p', 'q', 'p', 'r'}));

    // Removes one p, the earlier one without a layer; the p on layer 9 stays in front.
    EXPECT_TRUE(subscribers.Unsubscribe('p'));
    EXPECT_FALSE(subscribers.Unsubscribe('z'));
    EXPECT_EQ(subscribers.Subscribers(), (std::vector{'p', 'q', 'r'}));
}

TEST(Validator, AStateGenerationAnnouncesItsEndBeforeTheVoid) {
    Trace trace;
    ConditionalEventsCollectionBS events;
    // A check belongs to the generation in which it was taken, so it fails after Void while a
    // newly taken one passes.
    const Check before = events.CurrentValidationCheck();
    events.OnVoid().Register(trace.Note("void"));
    events.CurrentEventsValidation()->OnFalseState().Register(trace.Note("ended"));

    events.Void();
    EXPECT_EQ(trace.Take(), "ended void");
    EXPECT_FALSE(before());
    EXPECT_TRUE(events.CurrentValidationCheck()());
}

TEST(Validator, ACombinationRecoversFromAGenerationButNotFromALifetime) {
    Trace trace;
    ConditionalEventsCollection generations;
    LifetimeEventValidator lifetime;
    const CombinedValidators both({generations, lifetime});
    const Check before = both.CurrentValidationCheck();
    both.OnVoid().Register(trace.Note("void"));

    // Ends the current generation only, so a fresh check on the combination passes again. A
    // lifetime has no next generation, and after its Void even a fresh check fails. Both voids are
    // passed on through the OnVoid of the combination.
    generations.Void();
    EXPECT_FALSE(before());
    EXPECT_TRUE(both.CurrentValidationCheck()());
    lifetime.Void();
    EXPECT_FALSE(both.CurrentValidationCheck()());
    EXPECT_EQ(trace.Take(), "void void");
}

TEST(Future, CompletesOnce) {
    Trace trace;
    Future<int> future;
    future.OnCompletion().Register(trace.Note<int>("done"));
    future.ForceComplete(1);
    // A future that is complete ignores further completions, so the 2 is not announced.
    future.ForceComplete(2);
    EXPECT_EQ(trace.Take(), "done(1)");
    EXPECT_TRUE(future.IsComplete());
}

}  // namespace
