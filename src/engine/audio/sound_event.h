#pragma once

#include <string>
#include <vector>

class Json;

// What a snapshot does to the whole mix.
struct MixSettings {
    static constexpr float FullRange = 20000;

    float music = 1;
    float sfx = 1;
    float lowPass = FullRange;  // Hertz.
};

// All that the game knows of a sound event without opening its files. For each source under assets/audio
// the cook writes a list of these into audio/events.
struct SoundEvent {
    enum class Kind { Effect, Music, Snapshot };

    static SoundEvent FromJson(const Json& json);
    Json ToJson() const;

    std::string path;
    Kind kind = Kind::Effect;
    // In the cooked folder. An effect may have several variants.
    std::vector<std::string> files;
    float length = 0;
    bool loops = false;
    // Whether it is panned and fades with distance when it is given a place.
    bool spatial = false;
    int maxInstances = 4;
    float fadeIn = 0;
    float fadeOut = 0.12f;
    // A loop rises by `bend` semitones as this parameter goes from 0 to 1.
    std::string parameter;
    float bend = 0;
    MixSettings mix;
};
