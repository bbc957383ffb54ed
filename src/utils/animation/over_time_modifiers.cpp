/*
 * Spreads a total change over time by adding a small step to a state on each tick. Since the steps
 * are increments and not absolute values, several modifiers can work on the same state at once.
 * Reset must come before a new run, and the caller ticks until IsOver.
 */
#include "utils/animation/over_time_modifiers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(InterpolatedValueOverTime) {
    FIELD(_value);
    FIELD(_seconds);
    FIELD(_inpterpolation);
}

void OverTimeModifier::Reset(float value, float time, float offset) {
    _value = value;
    // A time of 0 makes this infinite or NaN. The comparison in Tick then fails and the whole
    // change is added in one step.
    _speed = value / time;
    _addedValue = 0;
    _offset = offset;
}

OverTimeModifier& OverTimeModifier::Reseted(float value, float time, float offset) {
    Reset(value, time, offset);
    return *this;
}

void OverTimeModifier::Tick(float deltaTime, INumericValueStateSetter<float>& state) {
    // The exchange uses up the offset. For 10 over 2 seconds with offset 0.5, a first tick of 0.1
    // adds 5 * 0.6 = 3.
    const float paced = _speed * (std::exchange(_offset, 0.0f) + deltaTime);
    const float remaining = _value - _addedValue;
    // Magnitudes are compared so that negative changes work too. The last step is just the
    // remainder, so the total is not overshot.
    const float step = std::abs(paced) < std::abs(remaining) ? paced : remaining;
    _addedValue += step;
    state.Increment(step);
}

bool OverTimeModifier::IsOver() const { return Approximately(_addedValue, _value); }

void InterpolatedOverTimeModifier::Reset(float value, float duration, const IInterpolationFunction* interpolation) {
    _value = value;
    _duration = duration;
    _lastValue = 0;
    _time = 0;
    _interpolation = interpolation ? interpolation : &LinearInterpolation::Instance();
}

InterpolatedOverTimeModifier& InterpolatedOverTimeModifier::Reseted(float value, float duration,
                                                                    const IInterpolationFunction* interpolation) {
    Reset(value, duration, interpolation);
    return *this;
}

void InterpolatedOverTimeModifier::Tick(float deltaTime, INumericValueStateSetter<float>& state) {
    _time = std::min(_time + deltaTime, _duration);
    const float reached = _interpolation->Evaluate(_duration > 0 ? _time / _duration : 1) * _value;
    // Adds only the progress since the last tick. For 10 along t * t, half time reaches 2.5, and
    // the end adds the other 7.5.
    state.Increment(reached - std::exchange(_lastValue, reached));
}

// Goes by time and not by the amount added, since a curve may touch its end value early.
bool InterpolatedOverTimeModifier::IsOver() const { return Approximately(_time, _duration); }
