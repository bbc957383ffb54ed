#pragma once

#include <array>
#include <atomic>
#include <span>

#include "engine/audio/sound_event.h"

// The last step of the mix, run on the audio thread: the snapshots' low-pass filter, then a limiter that turns the
// whole mix down for a moment when many sounds together would clip.
class MasterStage {
public:
    static constexpr int SampleRate = 44100;
    static constexpr float Ceiling = 0.95f;

    // May be called from any thread.
    void SetLowPass(float hertz) { _lowPass = hertz; }
    void Process(std::span<float> stereo);

private:
    std::atomic<float> _lowPass = MixSettings::FullRange;
    std::array<float, 2> _firstPole{}, _secondPole{};
    float _gain = 1;
};
