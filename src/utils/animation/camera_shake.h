#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Camera;

// One shake: how far in scene units, how fast through the noise, for how many unscaled seconds, and how it fades.
class CameraShakeInfo {
public:
    static void Describe(TypeInfo<CameraShakeInfo>& type);
    static CameraShakeInfo Empty() { return {0, 0, 0}; }

    CameraShakeInfo() = default;
    CameraShakeInfo(float amplitude, float frequency, float time, float decayPower = 1)
        : _shakeTime(time), _shakeAmplitude(amplitude), _shakeFrequency(frequency), _decayPower(decayPower) {}

    float Time() const { return _shakeTime; }
    float Amplitude() const { return _shakeAmplitude; }
    float Frequency() const { return _shakeFrequency; }
    float DecayPower() const { return _decayPower; }

private:
    float _shakeTime = 0.5f;
    float _shakeAmplitude = 1;
    float _shakeFrequency = 24;
    float _decayPower = 2;
};

// Shakes its own object by writing its local position every frame, so it needs an object to itself. Overlapping shakes
// do not add up: the strongest amplitude and the strongest frequency of the moment count.
class CameraShake final : public Component {
public:
    static void Describe(TypeInfo<CameraShake>& type);

    // Scales every shake. 1 at the start.
    static float AmplitudeMultiplier();
    static void SetAmplitudeMultiplier(float multiplier);

    // Shakes the scene's CameraShake, if there is one, whichever camera is named.
    static void Add(std::shared_ptr<const CameraShakeInfo> info) { AddLocal(std::move(info)); }
    static void AddLocal(std::shared_ptr<const CameraShakeInfo> info, Ref<Camera> camera = {});

    void AddCameraShake(std::shared_ptr<const CameraShakeInfo> info);
    void Test() { AddCameraShake(_test); }

private:
    struct CameraShakeInstance {
        float AccTime() const;
        bool IsValid() const { return AccTime() < shake->Time(); }
        // A rise over the first twentieth of the time, then the decay.
        float Percentage() const;
        float CurrentAmplitude() const { return shake->Amplitude() * Percentage() * AmplitudeMultiplier(); }
        float CurrentFrequency() const { return shake->Frequency() * Percentage(); }

        std::shared_ptr<const CameraShakeInfo> shake;
        float startTime;
    };

    void Update() override;

    std::shared_ptr<CameraShakeInfo> _test;
    float _randomStart = 0;
    float _current = 0;
    std::vector<CameraShakeInstance> _shakes;
};
