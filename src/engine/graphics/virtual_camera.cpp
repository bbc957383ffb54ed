/*
 * Trails a target with its own object and places a camera from it. Each late update takes last
 * frame's lean off the position, closes part of the distance, confines the result to the bounds,
 * then adds lean and shake for the camera. The owner's position carries the follow from frame to
 * frame, so lean and shake must stay out of it or be taken off again.
 */
#include "engine/graphics/virtual_camera.h"

#include <algorithm>

#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/reflection/describe.h"

namespace {
// What is left of the distance after the damping time.
constexpr float Residue = 0.01f;
}  // namespace

REGISTER_TYPE(VirtualCamera) {
    FIELD_AS("camera", _camera);
    FIELD_AS("follow", _follow);
    FIELD_AS("damping", _damping);
    FIELD_AS("lensSize", _lensSize);
    FIELD_AS("boundsMargin", _boundsMargin);
    FIELD_AS("noiseAmplitude", _noiseAmplitude);
    FIELD_AS("noiseReach", _noiseReach);
    FIELD_AS("noiseFrequency", _noiseFrequency);
    METHOD(SetFollow);
    METHOD(SetLensSize);
    METHOD(SetNoiseAmplitude);
    PRIORITY(1000);
}

Ref<Camera> VirtualCamera::Steered() const { return _camera ? _camera : Camera::Main(); }

Vec2 VirtualCamera::Confined(Vec2 place, const Camera& camera) const {
    return _bounds ? ConfinedTo(place, *_bounds, camera.Aspect(), _widening) : place;
}

Vec2 VirtualCamera::ConfinedTo(Vec2 place, const Rect& bounds, float aspect, float widening) const {
    const Vec2 half = Vec2(_lensSize * aspect, _lensSize) * widening;
    const auto axis = [](float at, float low, float high, float reach) {
        // A range no longer than the view has no room to clamp in, and std::clamp needs its limits
        // in order. With a reach of 5, place 2 in 0 to 20 becomes 5, while a range of 0 to 8 gives
        // 4.
        return high - low <= 2 * reach ? (low + high) / 2 : std::clamp(at, low + reach, high - reach);
    };
    const Vec2 low = bounds.Min() - _boundsMargin, high = bounds.Max() + _boundsMargin;
    return {axis(place.x, low.x, high.x, half.x), axis(place.y, low.y, high.y, half.y)};
}

Vec2 VirtualCamera::RestingView(Vec2 place, float widening) const {
    const auto camera = Steered();
    return camera && _bounds ? ConfinedTo(place, *_bounds, camera->Aspect(), widening) : place;
}

Vec2 VirtualCamera::HalfView(float widening) const {
    const auto camera = Steered();
    return Vec2(_lensSize * (camera ? camera->Aspect() : 1), _lensSize) * widening;
}

void VirtualCamera::OnEnable() {
    // Stays set until there is a target to follow, so a target given later is still cut to.
    _cut = true;
    _laidLean = {0, 0};
}

void VirtualCamera::OnDisable() {
    // Takes back the shake alone; the camera keeps its place and lens size.
    if (const auto camera = Steered()) camera->SetShake({0, 0});
}

void VirtualCamera::LateUpdate() {
    // The lean is laid on last, so that it neither slows the follow nor takes part in it.
    Vec2 place = Owner().Position2D() - _laidLean;
    if (_follow) {
        // The share left shrinks by a power of the elapsed time, so the pace does not depend on
        // the frame rate: with a damping of 1 second, a step of 0.5 leaves 0.1 of the distance and
        // a second one 0.01. No damping closes it at once and avoids a division by zero.
        const float closed = _cut || _damping <= 0 ? 1 : 1 - std::pow(Residue, Time::Delta() / _damping);
        place = Lerp(place, _follow->Position2D(), closed);
        _cut = false;
    }
    const auto camera = Steered();
    // Cleared before the early return, since the position set there holds no lean.
    _laidLean = {0, 0};
    if (!camera) return Owner().SetPosition(place);
    // Uses the same widening as the confinement below, which would otherwise fit a view of another
    // size.
    camera->SetOrthographicSize(_lensSize * _widening);
    place = Confined(place, *camera);
    Owner().SetPosition(place);
    // When both sit on one object, the next line moves the owner by the lean too. It is noted here
    // for the next update to subtract; otherwise it would pile up.
    if (&camera->Owner() == &Owner()) _laidLean = _lean;
    camera->Owner().SetPosition(place + _lean);
    // Two far-apart lanes of the noise, off its grid lines.
    const float phase = Time::Now() * _noiseFrequency;
    const Vec2 noise(PerlinNoise(phase, 0.4f), PerlinNoise(phase + 0.5f, 17.6f));
    // Maps noise from 0 to 1 onto -1 to 1, so the view sways both ways about its place.
    camera->SetShake((noise * 2.f - 1.f) * _noiseReach * _noiseAmplitude);
}
