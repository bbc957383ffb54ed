/*
 * Steps a float towards its target under acceleration, a top speed and braking. A new target or a
 * forced value goes through CheckDesired, which sets the rest state; leaving rest rechecks both
 * ends and asks the updater. Update moves the value until Arrive puts it on the target, restores
 * the rest state and stops it. Listeners may destroy the animator, so after MoveTo or Arrive
 * returns false its members must not be touched.
 */
#include "utils/animation/float_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/text/format.h"

FloatAnimator::FloatAnimator(float min, float max, float accel, float deaccel, float maxVelocity)
    : _min(min), _max(max), _acceleration(accel), _deacceleration(deaccel), _maxVelocity(maxVelocity) {
    _isOnDesired.OnChange().Register(Bind(this, &FloatAnimator::CheckOnMin));
    _isOnDesired.OnChange().Register(Bind(this, &FloatAnimator::CheckOnMax));
    _isOnDesired.OnFalseState().Register(Bind(this, &FloatAnimator::RequestUpdate));
}

FloatAnimator::FloatAnimator(IUpdaterOnDemand& updater, float min, float max, float accel, float deaccel,
                             float maxVelocity)
    : FloatAnimator(min, max, accel, deaccel, maxVelocity) {
    SetUpdater(&updater);
}

float FloatAnimator::EasyInEasyOut(float value, float power) {
    const float centred = (value - 0.5f) * 2;
    // With power 2, 0.25 is centred to -0.5, squared with its sign kept to -0.25, and mapped back
    // to 0.375.
    return (Sign(centred) * std::pow(std::abs(centred), power) + 1) * 0.5f;
}

void FloatAnimator::SetDesire(float desired) {
    if (Approximately(desired, _desired)) return;
    _desired = Clamp(desired, _min, _max);
    CheckDesired();
}

void FloatAnimator::Start(float startValue) {
    _desired = Clamp(startValue, _min, _max);
    _velocity = 0;
    if (MoveTo(_desired)) CheckDesired();
}

void FloatAnimator::Force(float value) {
    value = Clamp(value, _min, _max);
    if (!Approximately(value, _current) && MoveTo(value)) CheckDesired();
}

void FloatAnimator::SetRange(float min, float max) {
    _min = min;
    _max = max;
    _desired = Clamp(_desired, _min, _max);
    _current = Clamp(_current, _min, _max);
}

void FloatAnimator::SetMinimum(float min) {
    SetRange(min, _max);
    CheckOnMin();
    // Once the ends meet, the value sits on both of them.
    if (Approximately(_min, _max)) CheckOnMax();
}

void FloatAnimator::SetMaximum(float max) {
    SetRange(_min, max);
    CheckOnMax();
    if (Approximately(_min, _max)) CheckOnMin();
}

void FloatAnimator::SetUpdater(IUpdaterOnDemand* updater) {
    _updater = updater ? Watch(*updater) : std::weak_ptr<IUpdaterOnDemand>();
}

void FloatAnimator::RequestUpdate() {
    if (const auto updater = _updater.lock()) updater->RequestUpdate(*this);
}

bool FloatAnimator::Update(float deltaTime) {
    if (Approximately(deltaTime, 0.0f)) return !_isOnDesired;
    const float diff = _desired - _current;
    // GoToEnd leads here: the value is on its target but the arrival is still to be announced.
    if (diff == 0) return Arrive() && !_isOnDesired;

    const float accelerated = _velocity + Sign(diff) * _acceleration * deltaTime;
    // The highest speed from which the animator can still stop at the target.
    const float braking = std::sqrt(std::abs(diff * 2 * _deacceleration));
    // At 0.3 from the target with a deceleration of 60, the cap is sqrt(36) = 6. The sign is that
    // of the speed, not of the way to go, so an animator turned round slows down before it heads
    // back.
    const float velocity = Sign(accelerated) * std::min(std::abs(accelerated), braking);
    _velocity = Clamp(velocity, -_maxVelocity, _maxVelocity);

    const float step = _velocity * deltaTime;
    if (!Approximately(step, 0.0f)) {
        // A step at least as long as the rest of the way lands on the target, so the value does
        // not overshoot.
        if (!MoveTo(std::abs(step) >= std::abs(diff) ? _desired : _current + step)) return false;
        if (Approximately(_current, _desired) && !Arrive()) return false;
    }
    if (std::isnan(_current)) {
        Log::Write(LogLevel::Error, Format("NaN on float animator | _velocity:{0} _maxVelocity:{1} deltaTime:{2} "
                                           "_desired:{3} _current:{4} diff:{5} "
                                           "aVel:{6} dVel:{7} vel:{8} step:{9}",
                                           _velocity, _maxVelocity, deltaTime, _desired, _current, diff, accelerated,
                                           braking, velocity, step));
    }
    // Read afresh, as a listener may have set a new target on arrival.
    return !_isOnDesired;
}

void FloatAnimator::CheckDesired() { _isOnDesired.Setter(Approximately(_current, _desired)); }

void FloatAnimator::CheckOnMin() {
    const auto self = Watch(*this);
    const bool onMinimum = Approximately(_current, _min) && Approximately(_desired, _min);
    _isOnMinimumValue.Setter(onMinimum);
    // The setter above may have run a listener that destroyed the animator.
    if (!self.expired()) _notOnMinimumValue.Setter(!onMinimum);
}

void FloatAnimator::CheckOnMax() {
    _isOnMaximumValue.Setter(Approximately(_current, _max) && Approximately(_desired, _max));
}

bool FloatAnimator::MoveTo(float value) {
    const auto self = Watch(*this);
    _current = value;
    _onValueUpdate.Trigger(value);
    return !self.expired();
}

bool FloatAnimator::Arrive() {
    const auto self = Watch(*this);
    _current = _desired;
    SetTrue(_isOnDesired);
    if (self.expired()) return false;
    // Comes after the listeners, so a target set by one of them starts from a standstill.
    _velocity = 0;
    return true;
}

void FloatAnimator01::Reset(float acceleration, float deceleration, float maxSpeed) {
    SetAcceleration(acceleration);
    SetDeacceleration(deceleration);
    SetMaximumVelocity(maxSpeed);
    // The target stays, so a value that had one above 0 travels back to it.
    Force(0);
}
