/*
 * Runs a colour as four 0..1 animators that share one update. The setters give the channels their
 * targets and ask the updater only if something is off its target. Update then steps the channels,
 * copies them into the cached colour and reports the change once, and the arrival when all four
 * rest. The channels have no updater of their own, so they wait for this class to run them.
 */
#include "utils/animation/color_animator.h"

namespace {

void SetRates(FloatAnimator& channel, float acceleration, float deceleration, float maxSpeed) {
    channel.SetAcceleration(acceleration);
    channel.SetDeacceleration(deceleration);
    channel.SetMaximumVelocity(maxSpeed);
}

}  // namespace

ColorAnimator::ColorAnimator(float acceleration, float deceleration, float maxSpeed)
    : _r(acceleration, deceleration, maxSpeed),
      _g(acceleration, deceleration, maxSpeed),
      _b(acceleration, deceleration, maxSpeed),
      _a(acceleration, deceleration, maxSpeed) {
    // Fresh channels are not at rest until started, so without this a new animator would count as
    // moving.
    Start();
}

ColorAnimator::ColorAnimator(float transitionTime) : ColorAnimator() { SetTransitionTime(transitionTime); }

ColorAnimator::ColorAnimator(IUpdaterOnDemand& updater, float acceleration, float deceleration, float maxSpeed)
    : ColorAnimator(acceleration, deceleration, maxSpeed) {
    _updater = Watch(updater);
}

ColorAnimator::ColorAnimator(IUpdaterOnDemand& updater, float transitionTime) : ColorAnimator(updater) {
    SetTransitionTime(transitionTime);
}

ColorAnimator::ColorAnimator(IUpdaterOnDemand& updater, float acceleration, float deceleration, float maxSpeed,
                             float alphaAcceleration, float alphaDeceleration, float alphaMaxSpeed)
    : ColorAnimator(updater, acceleration, deceleration, maxSpeed) {
    SetRates(_a, alphaAcceleration, alphaDeceleration, alphaMaxSpeed);
}

Color ColorAnimator::Desired() const {
    return {_r.DesiredValue(), _g.DesiredValue(), _b.DesiredValue(), _a.DesiredValue()};
}

void ColorAnimator::Start() {
    for (const auto [animator, component] : Channels()) animator.Start(_cachedColor.*component);
    _colorUpdate.Trigger(_cachedColor);
}

void ColorAnimator::Start(Color color) {
    _cachedColor = color;
    Start();
}

void ColorAnimator::SetColor(Color color, bool useAlpha) {
    _r.SetDesire(color.r);
    _g.SetDesire(color.g);
    _b.SetDesire(color.b);
    if (useAlpha) _a.SetDesire(color.a);
    if (IsMoving(useAlpha)) RequestUpdate();
}

void ColorAnimator::SetAlpha(float value) {
    _a.SetDesire(value);
    if (!_a.IsOnDesired().Value()) RequestUpdate();
}

void ColorAnimator::Reset(float transitionTime) {
    SetTransitionTime(transitionTime);
    // Force keeps the targets, so the channels set out again from 0 towards them.
    for (const Channel channel : Channels()) channel.animator.Force(0);
}

void ColorAnimator::GoToEnd() {
    for (const Channel channel : Channels()) channel.animator.GoToEnd();
}

bool ColorAnimator::Update(float delta) {
    // Listeners may destroy this animator, so after a trigger its members are read only while this
    // watch holds.
    const auto self = Watch(*this);
    // Taken before the step, so that the update that lands on the target still reports its colour.
    const bool moved = IsMoving(true);
    for (const auto [animator, component] : Channels()) {
        if (animator.IsOnDesired().Value()) continue;
        animator.Update(delta);
        _cachedColor.*component = animator.Value();
    }
    // Settled before the listeners run, as they may set a new target.
    const bool arrived = !IsMoving(true);
    if (moved) _colorUpdate.Trigger(_cachedColor);
    if (arrived && !self.expired()) _desiredReach.Trigger(_cachedColor);
    // Asked again: a listener may have set a new colour, and its request was ignored because this update still runs.
    return !self.expired() && IsMoving(true);
}

std::array<ColorAnimator::Channel, 4> ColorAnimator::Channels() {
    return {{{_r, &Color::r}, {_g, &Color::g}, {_b, &Color::b}, {_a, &Color::a}}};
}

void ColorAnimator::SetTransitionTime(float transitionTime) {
    _transitionTime = transitionTime;
    // Without braking, half the rate times the time squared covers the whole 0..1 in that time:
    // 0.5 s gives 8. A time of zero gives an infinite rate, which lands on the target in one
    // update of nonzero length.
    const float rate = Approximately(transitionTime, 0) ? std::numeric_limits<float>::infinity()
                                                        : 2 / (transitionTime * transitionTime);
    for (const Channel channel : Channels()) SetRates(channel.animator, rate, rate, FloatAnimator::UNBOUNDED);
}

bool ColorAnimator::IsMoving(bool useAlpha) const {
    const auto moving = [](const FloatAnimator& channel) { return !channel.IsOnDesired().Value(); };
    return moving(_r) || moving(_g) || moving(_b) || (useAlpha && moving(_a));
}

void ColorAnimator::RequestUpdate() {
    if (const auto updater = _updater.lock()) updater->RequestUpdate(*this);
}
