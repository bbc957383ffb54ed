/*
 * Renders a recipe by adding its layers, note by note, into one growing buffer, then runs echo and
 * reverberation over the sum and sets its loudness. Each sounding note gets a fresh Note, which
 * retunes itself every ControlPeriod samples and passes each sample from oscillator through drive
 * and filters to envelope. A layer of length 0 is a drone, which outlasts the loop by
 * DroneOverlap. One random generator serves the whole render, so the order of layers and notes is
 * part of the result.
 */
#include "synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

using Wave = SoundLayer::Wave;

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float FullVolumeLevel = 0.25f;
constexpr float DroneOverlap = 0.05f;
// Glides, wobbles and filters are worked out once for this many samples.
constexpr size_t ControlPeriod = 16;

size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    void Tune(float hertz, float resonance) {
        _slope = std::tan(Tau / 2 * std::min(hertz, 0.45f * SampleRate) / SampleRate);
        _damping = 1 / resonance;
    }
    float LowPass(float input) { return Step(input).low; }
    float HighPass(float input) { return Step(input).high; }
    float BandPass(float input) { return Step(input).band; }

private:
    struct Outputs {
        float low, band, high;
    };

    // Solves the feedback for the current sample, then moves both states on, so a filter may be
    // stepped just once a sample, through one of its three outputs.
    Outputs Step(float input) {
        const float high = (input - (_damping + _slope) * _band - _low) / (1 + _slope * (_slope + _damping));
        const float band = _slope * high + _band;
        const float low = _slope * band + _low;
        _band = band + _slope * high;
        _low = low + _slope * band;
        return {low, band, high};
    }

    float _slope = 0, _damping = 1, _band = 0, _low = 0;
};

// The two resonances of a mouth that make a buzz sound like a vowel.
struct Formants {
    float low, high;
};

Formants FormantsOf(char vowel) {
    switch (vowel) {
        case 'e': return {530, 1840};
        case 'i': return {300, 2290};
        case 'o': return {500, 860};
        case 'u': return {320, 800};
        default: return {760, 1200};
    }
}

// A saw whose jump is rounded off, or high notes would alias.
float SmoothSaw(float phase, float increment) {
    float correction = 0;
    // The jump is spread over one step on each side: with increment 0.1, phase 0.05 gives t = 0.5
    // and a correction of -0.25, so -0.65 instead of -0.9. An increment below 0.5 keeps the two
    // sides apart.
    if (phase < increment) {
        const float t = phase / increment;
        correction = 2 * t - t * t - 1;
    } else if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        correction = t * t + 2 * t + 1;
    }
    return 2 * phase - 1 - correction;
}

float Fraction(float value) { return value - std::floor(value); }

// One note of a layer, from its oscillator through its filters to its envelope.
class Note {
public:
    Note(const SoundRecipe& recipe, const SoundLayer& layer, const Glide& pitch, std::string_view vowels,
         std::minstd_rand& random)
        : _layer(layer),
          _pitch(pitch),
          _vowels(vowels),
          _random(random),
          _shift(std::exp2(recipe.semitones / 12)),
          _droneLoop(layer.length > 0 ? 0 : recipe.loop),
          _length(layer.length > 0 ? layer.length : recipe.loop + DroneOverlap) {}

    // Grows the buffer but never shrinks it, since a longer note may already be there. Control
    // runs at sample 0, so the filters are tuned before the first sample reaches them.
    void AddTo(Samples& output, float start, float gain) {
        const size_t first = ToSamples(start);
        const size_t count = ToSamples(_length);
        output.resize(std::max(output.size(), first + count));
        for (size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            if (i % ControlPeriod == 0) Control(time);
            output[first + i] += gain * Envelope(time) * _tremolo * Shape(Oscillate());
        }
    }

private:
    // A drone must fit its loop a whole number of times, or the seam would be heard.
    float Fit(float hertz) const { return _droneLoop > 0 ? std::round(hertz * _droneLoop) / _droneLoop : hertz; }

    // A drone's progress wraps with the loop, so its tail repeats the settings of its head: in a
    // loop of 2 s, 2.01 s and 0.01 s both give 0.005. There Fit turns 440.3 Hz into 440.5, which
    // is 881 whole cycles.
    void Control(float time) {
        const float progress = _droneLoop > 0 ? Fraction(time / _droneLoop) : time / _length;
        const float hertz = Fit(_pitch.At(progress) * _shift);
        const float wobble = _layer.vibrato.second * std::sin(Tau * Fit(_layer.vibrato.first) * time);
        constexpr float PerSemitone = 0.0578f;  // Linear, so that a wobble adds no cycles to a loop.
        _increment = std::clamp(hertz * (1 + wobble * PerSemitone) / SampleRate, 1e-6f, 0.45f);
        _modulatorIncrement = Fit(hertz * _layer.modulation.first) / SampleRate;
        // A struck thing loses its overtones first.
        _modulationIndex = _layer.modulation.second * (_droneLoop > 0 ? 1 : (1 - progress) * (1 - progress));
        _tremolo = 1 - _layer.tremolo.second * (1 - std::cos(Tau * Fit(_layer.tremolo.first) * time)) / 2;

        if (_layer.lowPass.IsSet()) _lowPass.Tune(_layer.lowPass.At(progress) * _shift, _layer.resonance);
        if (_layer.highPass.IsSet()) _highPass.Tune(_layer.highPass.At(progress) * _shift, _layer.resonance);
        if (_layer.bandPass.IsSet()) _bandPass.Tune(_layer.bandPass.At(progress) * _shift, _layer.resonance);
        if (_layer.wave == Wave::Voice) ShapeMouth(progress);
    }

    // Walks evenly along the vowels: for "aou" a progress of 0.75 is position 1.5, halfway from
    // 'o' to 'u', so 410 and 830 Hz. At the last vowel index + 1 would pass the end, hence the
    // min.
    void ShapeMouth(float progress) {
        const float position = progress * static_cast<float>(_vowels.size() - 1);
        const auto index = static_cast<size_t>(position);
        const Formants from = FormantsOf(_vowels[index]);
        const Formants to = FormantsOf(_vowels[std::min(index + 1, _vowels.size() - 1)]);
        _lowFormant.Tune(std::lerp(from.low, to.low, Fraction(position)), 5);
        _highFormant.Tune(std::lerp(from.high, to.high, Fraction(position)), 7);
    }

    float WhiteNoise() { return static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

    float Oscillate() {
        // The phase adds up step by step instead of being worked out from time, so a gliding pitch
        // bends without a jump in the wave.
        _phase = Fraction(_phase + _increment);
        _modulatorPhase = Fraction(_modulatorPhase + _modulatorIncrement);
        const float phase =
            _modulationIndex > 0 ? Fraction(_phase + _modulationIndex / Tau * std::sin(Tau * _modulatorPhase)) : _phase;
        switch (_layer.wave) {
            case Wave::Sine:
            case Wave::Bell: return std::sin(Tau * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return SmoothSaw(phase, _increment);
            case Wave::Square: return Pulse(phase, 0.5f);
            case Wave::Pulse: return Pulse(phase, 0.2f);
            case Wave::Voice: {
                const float buzz = SmoothSaw(phase, _increment);
                return 0.5f * _lowFormant.BandPass(buzz) + 0.35f * _highFormant.BandPass(buzz);
            }
            case Wave::Noise: return WhiteNoise();
            case Wave::Rumble: return _memory = 0.99f * _memory + 0.14f * WhiteNoise();
            // About one sample in 250 starts a click of random size and sign, which then shrinks
            // by a fifth each sample.
            case Wave::Crackle: return _memory = WhiteNoise() > 0.992f ? 4 * WhiteNoise() : 0.8f * _memory;
        }
        return 0;
    }

    // Two saws set apart by the width cancel each other's slopes and leave a rectangle whose mean
    // is zero: at width 0.2 it is 1.28 for a fifth of the cycle and -0.32 for the rest.
    float Pulse(float phase, float width) const {
        return 0.8f * (SmoothSaw(phase, _increment) - SmoothSaw(Fraction(phase + width), _increment));
    }

    float Shape(float sample) {
        if (_layer.drive > 0) {
            // Distorting a lopsided wave shifts it off zero, which would thump.
            sample = std::tanh(sample * (1 + _layer.drive));
            _offset += 0.002f * (sample - _offset);
            sample -= _offset;
        }
        if (_layer.lowPass.IsSet()) sample = _lowPass.LowPass(sample);
        if (_layer.highPass.IsSet()) sample = _highPass.HighPass(sample);
        if (_layer.bandPass.IsSet()) sample = _bandPass.BandPass(sample);
        return sample;
    }

    // With length 1, attack 0.1 and hold 0.3, time 0.7 has half the fall left and gives 0.25.
    // AddLayer makes sure that the fall lasts longer than 0. A drone ignores attack and hold; its
    // two fades add up to 1 a loop apart, such as 0.2 at 0.01 s and 0.8 at 0.01 s past the loop.
    float Envelope(float time) const {
        if (_droneLoop > 0) return std::min({1.f, time / DroneOverlap, (_length - time) / DroneOverlap});
        if (time < _layer.attack) return time / _layer.attack;
        const float decayStart = _layer.attack + _layer.hold;
        if (time <= decayStart) return 1;
        const float left = (_length - time) / (_length - decayStart);
        return left * left;
    }

    const SoundLayer& _layer;
    const Glide& _pitch;
    const std::string_view _vowels;
    std::minstd_rand& _random;
    const float _shift;
    const float _droneLoop;  // The loop's length, or 0 for an ordinary note.
    const float _length;

    float _phase = 0, _increment = 0;
    float _modulatorPhase = 0, _modulatorIncrement = 0, _modulationIndex = 0;
    float _tremolo = 1;
    // The last rumble or crackle sample, and the running mean that drive takes away.
    float _memory = 0, _offset = 0;
    Filter _lowPass, _highPass, _bandPass, _lowFormant, _highFormant;
};

void AddLayer(Samples& output, const SoundRecipe& recipe, const SoundLayer& layer, std::minstd_rand& random) {
    if (layer.length == 0 && recipe.loop == 0) throw std::invalid_argument("outside a loop every layer needs \"for\"");
    if (layer.length > 0 && layer.attack + layer.hold >= layer.length)
        throw std::invalid_argument("\"attack\" and \"hold\" leave a note no time to end");

    float gain = layer.gain;
    // Rests count too: each uses up a step and a turn of gainPerNote. With gain 0.8 and
    // gainPerNote 0.5, a note that follows one note and one rest sounds at 0.2.
    for (size_t i = 0; i < layer.notes.size() * layer.times; ++i, gain *= layer.gainPerNote) {
        const Glide& pitch = layer.notes[i % layer.notes.size()];
        if (!pitch.IsSet()) continue;
        // A lone note glides through all the vowels; a row of notes takes one each.
        std::string_view vowels = layer.vowels;
        if (layer.notes.size() > 1) vowels = vowels.substr(i % vowels.size(), 1);
        Note(recipe, layer, pitch, vowels, random)
            .AddTo(output, layer.start + layer.step * static_cast<float>(i), gain);
    }
}

// Repeats the sound every `delay` seconds, each time quieter and duller, until it has died away.
Samples Echoes(const Samples& dry, float delay, float feedback) {
    if (feedback >= 1) throw std::invalid_argument("an echo's feedback must be below 1");
    const size_t offset = ToSamples(delay);
    // The number of rounds that bring the feedback down to 0.002: for 0.5 it is 8.97, so 9. The
    // logarithm needs a feedback above 0, which both callers see to.
    const auto repeats = static_cast<size_t>(std::ceil(std::log(0.002f) / std::log(feedback)));
    Samples wet(dry.size() + offset * repeats);
    float dulled = 0;
    for (size_t i = offset; i < wet.size(); ++i) {
        const size_t source = i - offset;
        // The smoothing sits inside the loop: an echo read back from wet has been dulled before
        // and is dulled again.
        dulled += 0.6f * (wet[source] + (source < dry.size() ? dry[source] : 0) - dulled);
        wet[i] = feedback * dulled;
    }
    return wet;
}

void Add(Samples& output, const Samples& input, float gain) {
    output.resize(std::max(output.size(), input.size()));
    for (size_t i = 0; i < input.size(); ++i) output[i] += gain * input[i];
}

// Smears each echo into many without colouring the sound.
void Diffuse(Samples& samples, float delay) {
    const size_t offset = ToSamples(delay);
    const Samples input = samples;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = -0.7f * input[i] + (i < offset ? 0 : input[i - offset] + 0.7f * samples[i - offset]);
}

// Four echo lines of unequal delay run side by side so that their repeats seldom coincide, then
// two diffusers in turn blur them. At 0.78 each line makes 26 repeats, so the longest lasts about
// 1.1 s.
Samples Reverberation(const Samples& dry) {
    Samples wet;
    for (float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) Add(wet, Echoes(dry, delay, 0.78f), 0.35f);
    for (float delay : {0.005f, 0.0017f}) Diffuse(wet, delay);
    return wet;
}

}  // namespace

// The order matters: echoes come first so that the room reverberates them too, looping or trimming
// waits until the tails exist, and loudness is set last because the earlier steps change it.
Samples Synthesize(const SoundRecipe& recipe, uint32_t seed) {
    std::minstd_rand random(seed);
    Samples samples;
    for (const SoundLayer& layer : recipe.layers) AddLayer(samples, recipe, layer, random);
    if (recipe.echo.second > 0) Add(samples, Echoes(samples, recipe.echo.first, recipe.echo.second), 1);
    if (recipe.room > 0) Add(samples, Reverberation(samples), recipe.room);

    if (recipe.loop > 0)
        FoldIntoLoop(samples, ToSamples(recipe.loop));
    else
        TrimSilence(samples, 1);
    SetLoudness(samples, FullVolumeLevel * recipe.volume, ToSamples(0.1f));
    return samples;
}
