/*
 * Moves an object about by noise while shakes last. AddCameraShake stamps each shake with its
 * start time; Update drops the finished ones, combines the rest and writes the local position.
 * With no shake left the amplitude is 0, so the object returns to its local origin.
 */
#include "utils/animation/camera_shake.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "utils/collections/singleton.h"

REGISTER_TYPE(CameraShakeInfo) {
    FIELD(_shakeTime);
    FIELD(_shakeAmplitude);
    FIELD(_shakeFrequency);
    FIELD(_decayPower);
}

REGISTER_TYPE(CameraShake) {
    FIELD(_test);
    METHOD(Test);
}

namespace {
struct ShakeSettings {
    float amplitudeMultiplier = 1;
};
}  // namespace

float CameraShake::AmplitudeMultiplier() { return Static<ShakeSettings>().amplitudeMultiplier; }

void CameraShake::SetAmplitudeMultiplier(float multiplier) { Static<ShakeSettings>().amplitudeMultiplier = multiplier; }

void CameraShake::AddLocal(std::shared_ptr<const CameraShakeInfo> info, Ref<Camera>) {
    if (const auto shake = Singleton<CameraShake>::Instance()) shake->AddCameraShake(std::move(info));
}

void CameraShake::AddCameraShake(std::shared_ptr<const CameraShakeInfo> info) {
    if (!info) return;
    // Only the first shake picks a new place in the noise; one that joins others must not make the
    // offset jump.
    if (_shakes.empty()) _randomStart = Random::Range(0.f, 10.f);
    _shakes.push_back({std::move(info), Time::UnscaledNow()});
}

void CameraShake::Update() {
    // This comes before the strengths are read: a shake of zero time would divide by zero in
    // Percentage, and an overdue one would give pow a negative base.
    std::erase_if(_shakes, [](const CameraShakeInstance& shake) { return !shake.IsValid(); });
    float amplitude = 0;
    float frequency = 0;
    for (const CameraShakeInstance& shake : _shakes) {
        amplitude = std::max(amplitude, shake.CurrentAmplitude());
        frequency = std::max(frequency, shake.CurrentFrequency());
    }
    // Scaled, unlike the fade: while time stands still the offset keeps its direction and only shrinks.
    _current += frequency * Time::Delta();
    const float along = _randomStart + _current;
    const Vec2 direction = DirectionAt(360 * PerlinNoise(0, along));
    Owner().SetLocalPosition(ToVec3(direction * amplitude * PerlinNoise(along, 0)));
}

float CameraShake::CameraShakeInstance::AccTime() const { return Time::UnscaledNow() - startTime; }

float CameraShake::CameraShakeInstance::Percentage() const {
    const float spent = AccTime() / shake->Time();
    // With a time of 0.5 and a decay power of 2, the rise ends at 0.025 s, and at 0.25 s the
    // strength is 0.5 squared, 0.25.
    return std::pow(1 - spent, shake->DecayPower()) * Clamp01(spent * 20);
}
