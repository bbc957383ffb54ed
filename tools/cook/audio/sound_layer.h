#pragma once

#include <string>
#include <string_view>
#include <vector>

// A frequency that glides through evenly spaced points over the length of a note: "900>200".
struct Glide {
    std::vector<float> hertz;

    bool IsSet() const { return !hertz.empty(); }
    // `progress` runs from 0 to 1. The glide is even in pitch, not in hertz.
    float At(float progress) const;
};

// A pair written "a/b": the rate and depth of a wobble, the delay and feedback of an echo.
struct Ratio {
    float first = 0;
    float second = 0;

    static Ratio Parse(std::string_view text);
};

// One voice of a synthesis recipe: a wave with its pitch, envelope and filters, sounded once or as a row of notes.
// It is written as one line, such as "square 900>200 for .12 lp 6000>900"; docs/sound.md lists the words.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Pulse, Bell, Voice, Noise, Rumble, Crackle };

    // Throws std::invalid_argument, naming the word that it does not understand.
    static SoundLayer Parse(std::string_view line);

    bool IsPitched() const { return wave < Wave::Noise; }

    Wave wave = Wave::Sine;
    std::vector<Glide> notes;  // An unset glide is a rest.
    float length = 0;          // Of each note. 0 is a drone that fills a loop.
    float start = 0;
    float step = 0;  // From one note to the next. 0 sounds them together.
    int times = 1;
    float gain = 1;
    float gainPerNote = 1;
    float attack = 0.002f;
    float hold = 0;
    Glide lowPass, highPass, bandPass;
    float resonance = 0.8f;
    Ratio vibrato;     // Hertz / semitones.
    Ratio tremolo;     // Hertz / depth.
    Ratio modulation;  // Frequency ratio / index.
    float drive = 0;
    std::string vowels = "a";
};
