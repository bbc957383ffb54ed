#pragma once

#include <numbers>

#include "utils/animation/float_animator.h"

// A float animator on a range that wraps round, such as an angle. It takes the shorter way. Inside, a plain animator
// runs over two laps of the range.
class CircularFloatAnimator : public IValueState<float> {
public:
    // The animator's range is taken for two laps.
    explicit CircularFloatAnimator(std::shared_ptr<FloatAnimator> animator);
    CircularFloatAnimator(float min, float max, float accel = FloatAnimator::DEFAULT_ACCELERATION,
                          float deaccel = FloatAnimator::DEFAULT_ACCELERATION,
                          float maxVelocity = FloatAnimator::DEFAULT_MAX_VELOCITY);
    CircularFloatAnimator(IUpdaterOnDemand& updater, float min, float max, float accel, float deaccel,
                          float maxVelocity);
    CircularFloatAnimator(const CircularFloatAnimator&) = delete;
    CircularFloatAnimator& operator=(const CircularFloatAnimator&) = delete;

    // The end of the second lap.
    static float RealMax(float min, float max) { return (max - min) * 2 + min; }
    // Wraps a value of the inner animator into the range.
    float Convert(float value) const;

    float Value() const final { return Convert(_animator->Value()); }
    float DesiredValue() const { return Convert(_animator->DesiredValue()); }
    float Min() const { return _animator->Min(); }
    float Max() const { return Min() + Span(); }
    float CurrentVelocity() const { return _animator->CurrentVelocity(); }
    float MaxVelocity() const { return _animator->MaxVelocity(); }
    IEventRegister<float>& OnChange() const final { return _onValueUpdate; }

    // `value` lies inside the range.
    void SetDesire(float value);
    void Setter(float value) final { SetDesire(value); }
    void SetDesiredValue(float value) { SetDesire(value); }
    void Start(float value) { _animator->Start(value); }
    void Update(float delta) { _animator->Update(delta); }

    void SetRange(float min, float max) { _animator->SetRange(min, RealMax(min, max)); }
    void SetAcceleration(float acceleration) { _animator->SetAcceleration(acceleration); }
    void SetDeacceleration(float deacceleration) { _animator->SetDeacceleration(deacceleration); }
    void SetMaximumVelocity(float maxVelocity) { _animator->SetMaximumVelocity(maxVelocity); }

private:
    float Span() const { return (_animator->Max() - _animator->Min()) / 2; }

    std::shared_ptr<FloatAnimator> _animator;
    mutable EventSlot<float> _onValueUpdate;
};

// An angle from minus to plus half a turn.
template <float HalfTurn>
class AngleAnimator final : public CircularFloatAnimator {
public:
    AngleAnimator() : CircularFloatAnimator(-HalfTurn, HalfTurn) {}
    explicit AngleAnimator(float baseValue) : AngleAnimator(baseValue, baseValue, baseValue) {}
    AngleAnimator(float accel, float deaccel, float maxVelocity)
        : CircularFloatAnimator(-HalfTurn, HalfTurn, accel, deaccel, maxVelocity) {}
    AngleAnimator(IUpdaterOnDemand& updater, float baseValue)
        : AngleAnimator(updater, baseValue, baseValue, baseValue) {}
    AngleAnimator(IUpdaterOnDemand& updater, float accel, float deaccel, float maxVelocity)
        : CircularFloatAnimator(updater, -HalfTurn, HalfTurn, accel, deaccel, maxVelocity) {}
};

using DegreeAnimator = AngleAnimator<180.0f>;
using RadianAnimator = AngleAnimator<std::numbers::pi_v<float>>;
