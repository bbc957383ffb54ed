/*
 * Filters and limits interleaved stereo samples in place, carrying the filter poles and the gain
 * over from one call to the next so that blocks join smoothly.
 */
#include "engine/audio/master_stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void MasterStage::Process(std::span<float> stereo) {
    constexpr float RecoverySeconds = 0.15f;
    const float hertz = _lowPass;
    // At 2000 Hz this is about 0.25 a sample; at full range it is 1, and both poles simply copy
    // the input.
    const float follow =
        hertz >= MixSettings::FullRange ? 1 : 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / SampleRate);

    for (size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
        for (size_t side = 0; side < 2; ++side) {
            _firstPole[side] += follow * (stereo[frame + side] - _firstPole[side]);
            _secondPole[side] += follow * (_firstPole[side] - _secondPole[side]);
        }
        _gain += (1 - _gain) / (RecoverySeconds * SampleRate);
        const float peak = std::max(std::abs(_secondPole[0]), std::abs(_secondPole[1]));
        // The gain drops at once: a peak of 1.9 sets it to 0.5, which lands on the ceiling. Both
        // sides share it, which keeps their balance.
        if (peak * _gain > Ceiling) _gain = Ceiling / peak;
        stereo[frame] = _gain * _secondPole[0];
        stereo[frame + 1] = _gain * _secondPole[1];
    }
}
