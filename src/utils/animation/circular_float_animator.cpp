/*
 * Lets a value cross the seam of a range without turning back. SetDesire places the start and the
 * target on the two laps of the inner animator, and Convert folds what comes out into the range
 * again, for readers and listeners alike.
 */
#include "utils/animation/circular_float_animator.h"

#include <cmath>

CircularFloatAnimator::CircularFloatAnimator(std::shared_ptr<FloatAnimator> animator) : _animator(std::move(animator)) {
    _animator->OnChange().Register(Bind(this, [this](float value) { _onValueUpdate.Trigger(Convert(value)); }));
}

CircularFloatAnimator::CircularFloatAnimator(float min, float max, float accel, float deaccel, float maxVelocity)
    : CircularFloatAnimator(std::make_shared<FloatAnimator>(min, RealMax(min, max), accel, deaccel, maxVelocity)) {}

CircularFloatAnimator::CircularFloatAnimator(IUpdaterOnDemand& updater, float min, float max, float accel,
                                             float deaccel, float maxVelocity)
    : CircularFloatAnimator(min, max, accel, deaccel, maxVelocity) {
    _animator->SetUpdater(&updater);
}

// On -180..180 an inner 270 becomes -180 + fmod(450, 360) = -90. The upper end itself reads as the
// lower one.
float CircularFloatAnimator::Convert(float value) const { return Min() + std::fmod(value - Min(), Span()); }

void CircularFloatAnimator::SetDesire(float value) {
    float current = Value();
    const float direct = std::abs(current - value);
    const float upper = std::abs(current - (value + Span()));
    const float lower = std::abs(current + Span() - value);
    // From 170 to -170 the target becomes 190, 20 ahead; from -170 to 170 the start becomes 190
    // instead.
    if (!(direct < upper && direct < lower)) {
        // The shorter way crosses the seam, so one of the two ends moves to the second lap.
        (upper > lower ? current : value) += Span();
    }
    // A listener may destroy this object during SetDesire; the copy keeps the inner animator alive
    // for Force.
    const auto animator = _animator;
    // The target goes first, since Force keeps it and checks the new value against it.
    animator->SetDesire(value);
    animator->Force(current);
}
