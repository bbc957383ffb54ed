/*
 * Checks the observable values: when a write counts as a change, how values are saved and loaded,
 * and how bounded, combined and compared states follow their sources. States built from others
 * listen to them and announce only a change in their own result. Many cases attach a trace with
 * Follow, which records the change with its value as well as the plain true or false event. Others
 * destroy a source or a dependent state to show that neither has to outlive the other.
 */
#include <gtest/gtest.h>

#include "engine/reflection/describe.h"
#include "events/states/bool_state_operations.h"
#include "events/states/bool_state_relay.h"
#include "events/states/number_state_operations.h"
#include "events/states/number_states.h"
#include "events/states/ranged_float_state.h"
#include "events/states/vector_states.h"
#include "events/trace.h"

using namespace BoolStateOperations;
using namespace NumberStateOperations;

namespace {

// Reports whether writing to over from runs the OnChange listeners, so a false result means that
// the state saw the two as equal.
template <class State, class T>
bool Fires(T from, T to) {
    State state(from);
    bool fired = false;
    state.OnChange().Register([&] { fired = true; });
    state.SetValue(to);
    return fired;
}

TEST(ValueState, EachKindHasItsOwnIdeaOfAChange) {
    EXPECT_FALSE(Fires<IntState>(3, 3));
    // The two values differ by 1 at a size where a double can no longer tell them apart, so they
    // must be compared as integers.
    EXPECT_TRUE(Fires<LongState>(int64_t{1} << 60, (int64_t{1} << 60) + 1));
    // The tolerance grows with the size of the values: 0.0005 is ignored at 1000, while 1e-30
    // counts as a change from 0.
    EXPECT_FALSE(Fires<FloatState>(1000.f, 1000.0005f));
    EXPECT_TRUE(Fires<FloatState>(0.f, 1e-30f));
    // NaN written over NaN fires here but not for the plain ValueState<float> below.
    EXPECT_TRUE(Fires<FloatState>(NAN, NAN));
    EXPECT_FALSE(Fires<ValueState<float>>(NAN, NAN));
    EXPECT_TRUE(Fires<DoubleState>(1000., 1000.0000001));
    EXPECT_TRUE(Fires<Vector2State>(Vec2(0), Vec2(0, 0.001f)));
    EXPECT_FALSE(Fires<Vector3State>(Vec3(1000), Vec3(1000, 1000, 1000.0005f)));
    EXPECT_TRUE(Fires<RayState>(Ray(Vec3(0), {1, 0, 0}), Ray(Vec3(0), {0, 1, 0})));
    // Both quaternions stand for the same rotation, but their components differ and that counts as
    // a change.
    EXPECT_TRUE(Fires<QuaternionState>(Quat(1, 0, 0, 0), Quat(-1, 0, 0, 0)));
}

TEST(ValueState, IntegersWrapRound) {
    ByteState byte(250);
    // 250 + 10 is 260, which wraps at 256 to 4.
    byte.Increment(10);
    EXPECT_EQ(byte.ToString(), "BS(4)");
    IntState whole(std::numeric_limits<int>::max());
    // Signed overflow is undefined for plain int addition in C++, so the state has to wrap by
    // other means.
    whole.PlusOne();
    EXPECT_EQ(whole.Value(), std::numeric_limits<int>::min());
}

TEST(ValueState, IsSavedAsItsValueAndLoadsSilently) {
    EXPECT_EQ(ToJson(std::vector{BoolState(true), BoolState(false)}),
              Json::Parse(R"([{"_value":true},{"_value":false}])"));
    // This number is 2^53 + 1, which a double cannot hold, so it has to be written and read as an
    // integer.
    EXPECT_EQ(ToJson(LongState(9007199254740993)), Json::Parse(R"({"_value":9007199254740993})"));
    // The constructor takes w first, whereas the saved form puts it last.
    EXPECT_EQ(ToJson(QuaternionState(Quat(0.25f, 0.5f, 1.5f, 2.5f))),
              Json::Parse(R"({"_value":{"x":0.5,"y":1.5,"z":2.5,"w":0.25}})"));

    Trace trace;
    IntState state;
    state.OnChange().Register(trace.Note<int>("change"));
    // Loading sets 3 without an announcement, so the first change heard is the step to 4.
    FromJson(state, Json::Parse(R"({"_value":3})"));
    state.PlusOne();
    EXPECT_EQ(trace.Take(), "change(4)");
}

TEST(ValueState, KeepsItsListenersInAGrowingList) {
    Trace trace;
    std::vector<BoolState> flags(1);
    trace.Follow(flags[0]);
    // Growing moves the element to new storage. A std::vector copies instead when a copyable type
    // has a move constructor that may throw, and a copy would lose the listeners.
    flags.resize(100);
    SetTrue(flags[0]);
    EXPECT_EQ(trace.Take(), "change(True) true");
}

TEST(ValueState, SynchronizeStartsAtOnceAndEndsWithTheValidator) {
    Trace trace;
    ConditionalEventsCollection events;
    IntState source(1), target;
    Synchronize(source, trace.Note<int>("heard"), events);
    Synchronize(source, target, events);
    source.SetValue(2);
    events.Void();
    source.SetValue(3);
    EXPECT_EQ(trace.Take(), "heard(1) heard(2)");
    EXPECT_EQ(target.Value(), 2);
}

TEST(BoolState, AnOuterWriteStillFiresItsOwnTransition) {
    Trace trace;
    BoolState state;
    trace.Follow(state);
    // Writes false while true is still being announced. The inner write finishes first, then the
    // outer one fires its own true event, although the value is false by that time.
    state.OnChange().Register([&] { SetFalse(state); });
    SetTrue(state);
    EXPECT_EQ(trace.Take(), "change(True) change(False) false true");
}

TEST(BoolState, SurvivesBeingDestroyedByAListener) {
    Trace trace;
    auto state = std::make_unique<BoolState>();
    // Runs before the trace listeners, which must still be called after the state is gone.
    state->OnChange().Register([&] { state.reset(); });
    trace.Follow(*state);
    SetTrue(*state);
    EXPECT_EQ(trace.Take(), "change(True) true");
}

TEST(RangedFloatState, ClampsOnWritesAndWhenABoundMoves) {
    Trace trace;
    // The first argument is a share of the maximum: 0.25 of 200 is 50.
    PercentageRangedFloatState state(0.25f, 200);
    EXPECT_EQ(state.Value(), 50);
    state.OnChange().Register(trace.Note<float>("value"));
    state.Percentage().OnChange().Register(trace.Note<float>("share"));

    // Lowering the maximum pulls the value from 50 to 40, a share of 1. The increment after it is
    // clamped back to 40 and stays silent.
    state.Max().SetValue(40);
    state.Increment(2);
    EXPECT_EQ(trace.Take(), "value(40) share(1)");
    // The value stays at 40, so only its share changes, to 40 / 80.
    state.Max().SetValue(80);
    state.SetValue(-3);
    EXPECT_EQ(trace.Take(), "share(0.5) value(0) share(0)");
    // Minimum and maximum are now both 80. The value is pushed up, and no new share is announced
    // for the range without width.
    state.Min().SetValue(80);
    EXPECT_EQ(trace.Take(), "value(80)");
}

TEST(RangedFloatState, LoadsWithoutClampingAndCopiesStandAlone) {
    PercentageRangedFloatState state;
    // The loaded 15 stays above its maximum of 10, giving a share of 1.5; clamping waits for a
    // write or a moved bound.
    FromJson(state, Json::Parse(R"({"_value":{"_value":15},"_min":{"_value":0},"_max":{"_value":10}})"));
    EXPECT_EQ(state.Percentage().Value(), 1.5f);

    PercentageRangedFloatState copy = state;
    // Clamps the copy alone, so a copy has to follow its own bounds and not those of the original.
    copy.Max().SetValue(5);
    EXPECT_EQ(copy.Value(), 5);
    EXPECT_EQ(copy.Percentage().Value(), 1);
    EXPECT_EQ(state.Value(), 15);
}

TEST(BoolOperators, FollowEveryCombinationOfTheirOperands) {
    BoolState a, b, c;
    const And all({a, b, c});
    const Or any({a, b, c});
    const Xor odd({a, b, c});
    const OneHot one({a, b, c});
    const Not notBoth(std::make_shared<And>(std::vector<BoolLink>{a, b}));

    // One flip per step visits all eight combinations of a, b and c, ending with all false. With
    // all three true, Xor holds because the count is odd, while OneHot does not.
    for (BoolState* next : {&a, &b, &a, &c, &a, &b, &a, &c}) {
        Flip(*next);
        const int count = a.Value() + b.Value() + c.Value();
        SCOPED_TRACE(all.ToString());
        EXPECT_EQ(all.Value(), count == 3);
        EXPECT_EQ(any.Value(), count > 0);
        EXPECT_EQ(odd.Value(), count % 2 == 1);
        EXPECT_EQ(one.Value(), count == 1);
        EXPECT_EQ(notBoth.Value(), !(a && b));
    }
    // With no operands there is nothing false, so And is true.
    EXPECT_TRUE(And({}).Value());
    EXPECT_EQ(notBoth.ToString(), "( True => !( False => ( BS(False) && BS(False) ) ) )");
}

TEST(BoolOperators, EitherSideMayBeDestroyedFirst) {
    Trace trace;
    BoolState a;
    auto b = std::make_unique<BoolState>(true);
    auto both = std::make_unique<And>(std::vector<BoolLink>{a, *b});
    trace.Follow(*both);
    SetTrue(a);
    EXPECT_EQ(trace.Take(), "change(True) true");

    // A destroyed operand no longer counts as true: setting a back to true does not make the
    // conjunction true again.
    b.reset();
    SetFalse(a);
    SetTrue(a);
    EXPECT_EQ(trace.Take(), "change(False) false");
    both.reset();
    Flip(a);
    Flip(a);
    EXPECT_EQ(trace.Take(), "");
}

TEST(BoolOperators, NotSwapsTheEvents) {
    Trace trace;
    BoolState operand;
    const Not inverse(operand);
    trace.Follow(inverse);
    SetTrue(operand);
    EXPECT_EQ(trace.Take(), "change(False) false");
}

TEST(NumberComparers, FireOnlyWhenTheResultChanges) {
    Trace trace;
    IntState a(5);
    FloatState b(5);
    auto greater = std::make_unique<Greater>(a, b);
    trace.Follow(*greater);
    // 6 > 5 turns the result true, and 7 leaves it true without an event. Raising the other side
    // to 7.5 turns it false.
    a.SetValue(6);
    a.SetValue(7);
    b.SetValue(7.5f);
    EXPECT_EQ(trace.Take(), "change(True) true change(False) false");
    EXPECT_EQ(greater->ToString(), "( False => ( IS(7) > FS(7.5) ) )");

    greater.reset();
    a.SetValue(100);
    EXPECT_EQ(trace.Take(), "");
}

TEST(NumberComparers, IntegersAreExactAndFloatsApproximate) {
    // 2^24 + 1 is the first positive integer that a float cannot hold. Compared as floats it would
    // equal 16777216 and Diff would be false.
    IntState large(16777217);
    FloatState thousand(1000), tiny(1e-30f), notANumber(NAN);
    EXPECT_TRUE(Diff(large, 16777216).Value());
    EXPECT_TRUE(Equals(thousand, 1000.0005f).Value());
    EXPECT_FALSE(Diff(thousand, 1000.0005f).Value());
    EXPECT_TRUE(Less(thousand, large).Value());
    EXPECT_FALSE(IsZero(tiny).Value());
    // NaN is neither above nor below zero, so both comparisons are false.
    EXPECT_FALSE(GreaterThanZero(notANumber).Value() || LessThanZero(notANumber).Value());
}

TEST(BoolStateRelay, KeepsItsListenersAcrossSources) {
    Trace trace;
    BoolState first(true), second(true);
    BoolStateRelay relay;
    trace.Follow(relay);

    relay.ChangeSource(first);
    EXPECT_EQ(trace.Take(), "change(True) true");
    // Both sources are true, so the switch is silent. From here on the first source is no longer
    // followed, and its change goes unheard.
    relay.ChangeSource(second);
    relay.ChangeSource(second);
    SetFalse(first);
    EXPECT_EQ(trace.Take(), "");
    SetFalse(second);
    EXPECT_EQ(trace.Take(), "change(False) false");
    relay.ChangeSource({});
    EXPECT_EQ(relay.ToString(), "BSR(NULL)");
}

}  // namespace
