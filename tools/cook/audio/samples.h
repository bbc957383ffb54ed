#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Sound while it is being cooked: floats in about -1..1, with the channels interleaved.
using Samples = std::vector<float>;

inline constexpr int SampleRate = 44100;

// Cuts to `count` samples, and adds what rang on beyond them to the start, so that the end leads into the start.
void FoldIntoLoop(Samples& samples, size_t count);

// Drops the inaudible end.
void TrimSilence(Samples& samples, int channels);

// Scales so that the loudest `window` samples in a row have the given RMS level, or less where a peak would
// otherwise come near full scale. Throws when there is only silence.
void SetLoudness(Samples& samples, float level, size_t window);

// The bytes of a 16-bit WAV file.
std::string EncodeWave(std::span<const float> samples, int channels);
