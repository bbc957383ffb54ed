/*
 * Lets timed changes overlap on one state, where their effects add up. Add takes a modifier from a
 * pool, Tick advances the running ones, and Retire gives each back when it is over or cleared.
 * Listeners of the state may call back into this object during a tick.
 */
#include "utils/animation/poli_modified_value.h"

#include "engine/core/math.h"
#include "utils/collections/qev_object_pool.h"

using ModifierPool = QevObjectPool<InterpolatedOverTimeModifier>;

PoliModifiedValue::PoliModifiedValue(INumericValueState<float>& value, const IInterpolationFunction* interpolation)
    : _modifiedValue(value), _interpolation(interpolation) {}

void PoliModifiedValue::Add(float value, float seconds, const IInterpolationFunction* interpolation) {
    if (Approximately(value, 0.0f)) return;
    if (seconds < 0 || Approximately(seconds, 0.0f)) {
        _modifiedValue.Increment(value);
        return;
    }
    _overTimeModifiers.push_back(ModifierPool::Request());
    // Reset clears whatever an earlier use left in the pooled modifier.
    _overTimeModifiers.back()->Reset(value, seconds, interpolation ? interpolation : _interpolation);
}

void PoliModifiedValue::Add(const IInterpolatedValueOverTime& value) {
    Add(value.Value(), value.Seconds(), &value.Interpolation());
}

// Running changes are counted in, not cancelled. With the state at 3, 2 still to come and a target
// of 10, it adds 5.
void PoliModifiedValue::SetValue(float value, float time) {
    float pending = 0;
    for (const auto& modifier : _overTimeModifiers) pending += modifier->LastingValue();
    Add(value - (pending + _modifiedValue.Value()), time);
}

void PoliModifiedValue::Tick(float deltaTime) {
    const auto self = Watch(*this);
    // Going backwards, removing an entry does not move those still to be visited, and changes
    // added by a listener wait for the next tick.
    for (size_t index = _overTimeModifiers.size(); index-- > 0;) {
        _overTimeModifiers[index]->Tick(deltaTime, _modifiedValue);
        // A listener of the state may have cleared the changes, or destroyed their owner.
        if (self.expired() || index >= _overTimeModifiers.size()) return;
        if (_overTimeModifiers[index]->IsOver()) Retire(index);
    }
}

void PoliModifiedValue::Clear() {
    while (!_overTimeModifiers.empty()) Retire(_overTimeModifiers.size() - 1);
}

void PoliModifiedValue::Retire(size_t index) {
    // The move leaves a null slot, which must be erased before anything else reads the list.
    ModifierPool::Return(std::move(_overTimeModifiers[index]));
    _overTimeModifiers.erase(_overTimeModifiers.begin() + static_cast<ptrdiff_t>(index));
}
