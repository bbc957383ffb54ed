#pragma once

#include "events/states/state_interfaces.h"
#include "utils/animation/interpolation.h"

template <class T>
class TypeInfo;

// Curves are referred to, not owned: use the shared instances, or one that outlives its modifiers. Null means linear.

class IInterpolatedValueOverTime {
public:
    virtual ~IInterpolatedValueOverTime() = default;
    virtual float Value() const = 0;
    virtual float Seconds() const = 0;
    virtual const IInterpolationFunction& Interpolation() const = 0;
};

// A change as data describes it: how much, over how long, along which curve.
class InterpolatedValueOverTime final : public IInterpolatedValueOverTime {
public:
    static void Describe(TypeInfo<InterpolatedValueOverTime>& type);
    InterpolatedValueOverTime() = default;
    InterpolatedValueOverTime(float value, float seconds, ENormalizedValueInterpolation interpolation)
        : _value(value), _seconds(seconds), _inpterpolation(interpolation) {}

    float Value() const override { return _value; }
    float Seconds() const override { return _seconds; }
    const IInterpolationFunction& Interpolation() const override { return GetFunction(_inpterpolation); }

private:
    float _value = 0;
    float _seconds = 0;
    ENormalizedValueInterpolation _inpterpolation = ENormalizedValueInterpolation::Linear;
};

// Adds a change to a state at a steady rate.
class OverTimeModifier {
public:
    // `offset` is extra time for the first tick.
    void Reset(float value, float time, float offset = 0);
    OverTimeModifier& Reseted(float value, float time, float offset = 0);
    void Tick(float deltaTime, INumericValueStateSetter<float>& state);
    bool IsOver() const;

private:
    float _value = 0;
    float _speed = 0;
    float _addedValue = 0;
    float _offset = 0;
};

// Adds a change to a state along a curve.
class InterpolatedOverTimeModifier {
public:
    void Reset(float value, float duration, const IInterpolationFunction* interpolation = nullptr);
    InterpolatedOverTimeModifier& Reseted(float value, float duration,
                                          const IInterpolationFunction* interpolation = nullptr);
    void Tick(float deltaTime, INumericValueStateSetter<float>& state);
    bool IsOver() const;
    // What is still to be added.
    float LastingValue() const { return _value - _lastValue; }

private:
    float _value = 0;
    float _lastValue = 0;
    float _duration = 0;
    float _time = 0;
    const IInterpolationFunction* _interpolation = &LinearInterpolation::Instance();
};
