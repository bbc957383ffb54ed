#pragma once

#include <limits>

#include "events/states/bool_state.h"
#include "utils/animation/updatable_on_demand.h"

// A float state that travels to the value it is given: it speeds up, keeps under a top speed and brakes in time, inside
// a range. Setting it sets the target; observing it follows the moving value.
//
// It asks its updater to be run when it leaves rest, and is at rest only after Start. Without an updater the owner
// calls Update.
class FloatAnimator : public IValueState<float>, public IUpdatableOnDemand {
public:
    static constexpr float DEFAULT_ACCELERATION = 60;
    static constexpr float DEFAULT_MAX_VELOCITY = 10;
    static constexpr float UNBOUNDED = std::numeric_limits<float>::max();

    FloatAnimator() : FloatAnimator(-UNBOUNDED, UNBOUNDED) {}
    FloatAnimator(float min, float max) : FloatAnimator(min, max, DEFAULT_ACCELERATION, DEFAULT_ACCELERATION) {}
    FloatAnimator(float min, float max, float baseValue) : FloatAnimator(min, max, baseValue, baseValue, baseValue) {}
    FloatAnimator(float min, float max, float accel, float deaccel, float maxVelocity = DEFAULT_MAX_VELOCITY);
    explicit FloatAnimator(IUpdaterOnDemand& updater, float min = -UNBOUNDED, float max = UNBOUNDED,
                           float accel = DEFAULT_ACCELERATION, float deaccel = DEFAULT_ACCELERATION,
                           float maxVelocity = DEFAULT_MAX_VELOCITY);
    FloatAnimator(const FloatAnimator&) = delete;
    FloatAnimator& operator=(const FloatAnimator&) = delete;

    // Maps 0..1 onto itself, flat in the middle for a power above 1.
    static float EasyInEasyOut(float value, float power);

    float Value() const final { return _current; }
    float DesiredValue() const { return _desired; }
    float CurrentVelocity() const { return _velocity; }
    float MaxVelocity() const { return _maxVelocity; }
    float Min() const { return _min; }
    float Max() const { return _max; }

    IEventRegister<float>& OnChange() const final { return _onValueUpdate; }
    IEventRegister<>& OnValueReach() const { return _isOnDesired.OnTrueState(); }
    const IBoolStateObserver& IsOnDesired() const { return _isOnDesired; }
    // True while both the value and the target are at that end of the range.
    const IBoolStateObserver& IsOnMinimumValue() const { return _isOnMinimumValue; }
    const IBoolStateObserver& NotOnMinimumValue() const { return _notOnMinimumValue; }
    const IBoolStateObserver& IsOnMaximumValue() const { return _isOnMaximumValue; }

    void SetDesire(float desired);
    void Setter(float desired) final { SetDesire(desired); }
    void SetDesiredValue(float desired) { SetDesire(desired); }
    void SetDesiredToMaximum() { SetDesire(_max); }
    void SetDesiredToMinimum() { SetDesire(_min); }
    void SetDesiredMax(bool max) { SetDesire(max ? _max : _min); }
    void SetDesiredMin(bool min) { SetDesiredMax(!min); }

    // Puts the animator at rest at this value.
    void Start(float startValue);
    // Moves the value, keeping the target and the velocity.
    void Force(float value);
    // Jumps to the target silently. The next update announces the arrival.
    void GoToEnd() { _current = _desired; }

    // These clamp the value and the target without firing OnChange.
    void SetRange(float min, float max);
    void SetMinimum(float min);
    void SetMaximum(float max);

    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetDeacceleration(float deacceleration) { _deacceleration = deacceleration; }
    void SetMaximumVelocity(float maxVelocity) { _maxVelocity = maxVelocity; }
    void SetUpdater(IUpdaterOnDemand* updater);

    void RequestUpdate();
    bool Update(float deltaTime) final;

    void CheckDesired();
    void CheckOnMin();
    void CheckOnMax();

private:
    // These return false when a listener has destroyed the animator.
    bool MoveTo(float value);
    bool Arrive();

    float _min;
    float _max;
    float _acceleration;
    float _deacceleration;
    float _maxVelocity;
    std::weak_ptr<IUpdaterOnDemand> _updater;
    float _velocity = 0;
    float _current = 0;
    float _desired = 0;
    BoolState _isOnDesired;
    BoolState _notOnMinimumValue;
    BoolState _isOnMinimumValue;
    BoolState _isOnMaximumValue;
    mutable EventSlot<float> _onValueUpdate;
};

// A float animator on 0..1.
class FloatAnimator01 final : public FloatAnimator {
public:
    explicit FloatAnimator01(float baseValue) : FloatAnimator(0, 1, baseValue) {}
    FloatAnimator01(float acceleration, float deceleration, float maxSpeed)
        : FloatAnimator(0, 1, acceleration, deceleration, maxSpeed) {}
    FloatAnimator01(IUpdaterOnDemand& updater, float baseValue)
        : FloatAnimator(updater, 0, 1, baseValue, baseValue, baseValue) {}
    FloatAnimator01(float startValue, IUpdaterOnDemand& updater, float baseValue)
        : FloatAnimator01(updater, baseValue) {
        Start(startValue);
    }

    // Takes new rates and forces the value to 0.
    void Reset(float acceleration, float deceleration, float maxSpeed);
};
