#pragma once

#include "samples.h"
#include "sound_layer.h"

#include <cstdint>

// How to make one sound effect: its layers, and what is done to their sum.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float volume = 1;     // Effects of the same volume are about equally loud, whatever their layers.
    float semitones = 0;  // Shifts pitches and filters alike.
    float loop = 0;       // Seconds; 0 for a sound that ends.
    Ratio echo;           // Seconds / feedback.
    float room = 0;       // Share of reverberation.
};

// Renders a recipe in mono. The same recipe and seed always give the same samples.
Samples Synthesize(const SoundRecipe& recipe, uint32_t seed);
