/*
 * Keeps a float between two observable bounds and derives its place between them. Construction,
 * assignment and loading all end in Init, which voids the old subscriptions before making new
 * ones. From then on a moved bound sets the current value again through the clamp, and the
 * percentage follows the value and both bounds.
 */
#include "events/states/ranged_float_state.h"

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(RangedFloatState) {
    FIELD(_value);
    FIELD(_min);
    FIELD(_max);
}

REGISTER_TYPE(PercentageRangedFloatState) { BASE(RangedFloatState); }

RangedFloatState::RangedFloatState(float initialValue, float minValue, float maxValue)
    : _min(minValue), _max(maxValue), _value(Clamped(initialValue)) {
    RangedFloatState::Init();
}

RangedFloatState::RangedFloatState(const RangedFloatState& other)
    : Watchable(), _min(other._min), _max(other._max), _value(other._value) {
    RangedFloatState::Init();
}

RangedFloatState& RangedFloatState::operator=(const RangedFloatState& other) {
    _min = other._min;
    _max = other._max;
    _value = other._value;
    // The call is virtual, so assigning to a percentage float also renews its percentage, which
    // assigning the states alone would not do because it fires nothing.
    Init();
    return *this;
}

// The handlers capture this, so they are voided before the members go.
RangedFloatState::~RangedFloatState() { _events.Void(); }

void RangedFloatState::Init() {
    _events.Void();
    Register(std::array{&_min.OnChange(), &_max.OnChange()}, Validated(_events, [this] { Setter(Value()); }));
}

void RangedFloatState::Increment(float amount) {
    if (!Approximately(amount, 0.0f)) Setter(Value() + amount);
}

float RangedFloatState::Clamped(float value) const {
    if (value < _min.Value()) return _min.Value();
    return value > _max.Value() ? _max.Value() : value;
}

// The fraction is turned into a value first: 0.25 between 10 and 30 gives 20 * 0.25 + 10 = 15.
PercentageRangedFloatState::PercentageRangedFloatState(float percentage, float minValue, float maxValue)
    : RangedFloatState((maxValue - minValue) * percentage + minValue, minValue, maxValue) {
    Init();
}

PercentageRangedFloatState::PercentageRangedFloatState(const PercentageRangedFloatState& other)
    : PercentageRangedFloatState() {
    *this = other;
}

PercentageRangedFloatState& PercentageRangedFloatState::operator=(const PercentageRangedFloatState& other) {
    RangedFloatState::operator=(other);
    return *this;
}

void PercentageRangedFloatState::Init() {
    RangedFloatState::Init();
    // The bounds are listened to as well, since the share can change while the value stays: 5 in 0
    // to 10 is 0.5, but 0.25 once the maximum is 20.
    Register(std::array{&_min.OnChange(), &_max.OnChange(), &_value.OnChange()},
             Validated(_events, [this] { UpdatePercentage(); }));
    UpdatePercentage();
}

void PercentageRangedFloatState::UpdatePercentage() {
    const float range = _max.Value() - _min.Value();
    // An empty range gives 0 instead of a division by zero.
    _percentage.Setter(Approximately(range, 0.0f) ? 0 : (Value() - _min.Value()) / range);
}
