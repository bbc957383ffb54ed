/*
 * Finishing steps for cooked sound: closing a loop, trimming the end, setting the level, and
 * encoding as WAV. The first three change the samples in place, while EncodeWave only reads them.
 * SetLoudness also keeps peaks under a ceiling, which matters because the encoder does not clamp.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// Leaves room for the overshoot of lossy encoding and of resampling.
constexpr float HighestPeak = 0.85f;

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Lowest byte first: 44100 in 4 bytes gives 44 ac 00 00.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void FoldIntoLoop(Samples& samples, size_t count) {
    // The remainder lets a tail longer than the loop wrap round several times: with a count of 4,
    // sample 9 is added to sample 1. The count must be above 0.
    for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
}

void TrimSilence(Samples& samples, int channels) {
    // A thousandth of the peak, or 60 dB below it, so the cut does not depend on the overall
    // level. Pure silence is trimmed to nothing.
    const float threshold = Peak(samples) / 1000;
    size_t count = samples.size();
    while (count > 0 && std::abs(samples[count - 1]) <= threshold) --count;
    // Rounded up to whole frames, so that the channels stay aligned: 5 samples in stereo become 6.
    samples.resize((count + channels - 1) / channels * channels);
}

void SetLoudness(Samples& samples, float level, size_t window) {
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Takes out the sample that has just left the window, so the sum is updated in one step
        // instead of being added up anew.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    if (!(loudest > 0)) throw std::runtime_error("it makes no sound");

    // Divided by the full window even when the sound is shorter, as if silence followed it.
    const auto rms = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // The smaller gain wins, so a sound with sharp peaks ends up quieter than asked.
    const float gain = std::min(level / rms, HighestPeak / Peak(samples));
    for (float& sample : samples) sample *= gain;
}

std::string EncodeWave(std::span<const float> samples, int channels) {
    constexpr int SampleSize = 2;
    // The header has 44 bytes, and RIFF's length leaves out the 8 up to and including itself.
    constexpr int HeaderSizeAfterLength = 36;
    const auto dataSize = static_cast<uint32_t>(samples.size() * SampleSize);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderSizeAfterLength + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // Size of the format chunk.
    AppendLittleEndian(bytes, 1, 2);   // Plain PCM.
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * channels * SampleSize, 4);
    AppendLittleEndian(bytes, channels * SampleSize, 2);
    AppendLittleEndian(bytes, 8 * SampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Full scale is 32767, and the low two bytes of the rounded value are kept: -1 gives 01 80. A
    // sample outside -1..1 would wrap round, so levels must be set before.
    for (float sample : samples)
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), SampleSize);
    return bytes;
}
