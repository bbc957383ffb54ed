#pragma once

#include <memory>
#include <vector>

#include "utils/animation/over_time_modifiers.h"

// Runs any number of timed changes on one float state, which must outlive it. Its owner ticks it once a frame.
class PoliModifiedValue final : public Watchable {
public:
    // `interpolation` is the curve of the changes that name none.
    explicit PoliModifiedValue(INumericValueState<float>& value, const IInterpolationFunction* interpolation = nullptr);

    const IValueStateObserver<float>& ModifiedValue() const { return _modifiedValue; }

    // A change over no time applies at once.
    void Add(float value, float seconds, const IInterpolationFunction* interpolation = nullptr);
    void Add(const IInterpolatedValueOverTime& value);
    // Adds whatever is missing for the state to be `value` once all changes have ended.
    void SetValue(float value, float time);
    // Running changes go on from the new value.
    void SetInitialValue(float value) { _modifiedValue.Setter(value); }
    void Tick(float deltaTime);
    // Drops the running changes. What they have added stays.
    void Clear();

private:
    void Retire(size_t index);

    INumericValueState<float>& _modifiedValue;
    const IInterpolationFunction* _interpolation;
    std::vector<std::unique_ptr<InterpolatedOverTimeModifier>> _overTimeModifiers;
};
