/*
 * Turns recipe text into samples and checks their pitch, loudness, length and seams by measuring
 * the samples themselves. Small helpers render a single event, find its peak and estimate its
 * frequency. The remaining tests check how recipes inherit from each other, what faulty ones
 * report and how long a MIDI tune lasts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cook/audio/midi_length.h"
#include "cook/audio/recipe_book.h"

namespace {

// Takes the inside of one event's JSON object, so a test writes only the keys it is about. Faults
// surface as exceptions from here.
Samples Render(const std::string& keys) {
    return Synthesize(ParseRecipeBook(R"({ "event:/Test": { )" + keys + " } }").at(0).recipe, 1);
}

float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The frequency of a plain tone over the tenth of a second that begins at `time`.
int HertzAt(const Samples& samples, float time) {
    const auto first = static_cast<size_t>(time * SampleRate);
    int cycles = 0;
    // Counts upward crossings of zero, one for each cycle. Over a tenth of a second, 440 Hz gives
    // 44, so results come in steps of 10 Hz, which is why tests allow 10 either way.
    for (size_t i = first; i < first + SampleRate / 10; ++i) cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return cycles * 10;
}

TEST(SoundCookTest, NotesSoundAtTheirPitchAndTime) {
    // The notes begin at 0.1, 0.3, 0.5 and 0.7 s and last 0.2 s each, so the row ends at 0.9 s.
    // The dash is a rest but still takes up its step.
    const Samples row = Render(R"("layers": ["sine A4,-,Bb5,100>1600 at .1 step .2 for .2"])");
    EXPECT_EQ(HertzAt(row, 0), 0);
    EXPECT_NEAR(HertzAt(row, 0.12f), 440, 10);
    EXPECT_EQ(HertzAt(row, 0.32f), 0);
    EXPECT_NEAR(HertzAt(row, 0.52f), 932, 10);
    // This window covers the middle half of the slide, which runs from 200 to 800 Hz as the pitch
    // moves by equal ratios. Its average is 600 / ln 4, about 433; a slide by equal differences
    // would give 850.
    EXPECT_NEAR(HertzAt(row, 0.75f), 433, 10);
    EXPECT_NEAR(static_cast<float>(row.size()) / SampleRate, 0.9f, 0.01f);
}

TEST(SoundCookTest, VolumeSetsLoudnessWhateverTheLayersButNeverClips) {
    const float quiet = Peak(Render(R"("volume": 0.2, "layers": ["sine 440 for .3 gain .01"])"));
    // The layer's gain is 900 times higher, yet only the event's volume counts: twice 0.2 gives
    // twice the peak.
    EXPECT_NEAR(Peak(Render(R"("volume": 0.4, "layers": ["sine 440 for .3 gain 9"])")), 2 * quiet, 0.001f);
    EXPECT_LT(Peak(Render(R"("volume": 9, "room": 1, "layers": ["noise for .3 bp 900 q 20"])")), 0.9f);
}

TEST(SoundCookTest, ALoopHasNoSeamEvenWhenItsPitchDoesNotFit) {
    // 201 Hz makes 100.5 cycles in half a second, so a plain cut would jump where the end meets
    // the start.
    const Samples loop = Render(R"("loop": 0.5, "layers": ["sine 201 vib 5/.5"])");
    ASSERT_EQ(loop.size(), SampleRate / 2u);
    const float peak = Peak(loop);
    EXPECT_LT(std::abs(loop.front() - loop.back()), 0.04f * peak);
    // Slightly longer than a cycle of the tone, so each window holds a full swing. A dip in level,
    // such as a blend of the two ends could leave, would show as a lower peak.
    constexpr size_t Cycle = SampleRate / 180;
    for (size_t i = 0; i + Cycle < loop.size(); i += Cycle) EXPECT_GT(Peak({&loop[i], Cycle}), 0.97f * peak) << i;
}

TEST(SoundCookTest, ARecipeLiesOverWhatItIsLikeAndTheDefaults) {
    const auto book = ParseRecipeBook(R"({ "defaults": { "max": 2, "volume": 0.1 },
        "event:/Big": { "volume": 0.5, "variants": 3, "layers": ["sine 200 for .3"] },
        "event:/Small": { "like": "event:/Big", "pitch": 12, "variants": 2 } })");
    // The limit comes from the defaults, the volume from Big, which beats the defaults, and the
    // variants from its own keys. A pitch of 12 semitones turns Big's 200 Hz into 400.
    const RecipeEntry& small = book.at(1);
    EXPECT_EQ(small.event.maxInstances, 2);
    EXPECT_EQ(small.recipe.volume, 0.5f);
    EXPECT_EQ(small.variants, 2);
    EXPECT_NEAR(HertzAt(Synthesize(small.recipe, 1), 0.05f), 400, 10);
}

TEST(SoundCookTest, AFaultyRecipeSaysWhatIsWrong) {
    // Pairs the keys of an event with a part of the message they must cause. The first row also
    // pins the path and key that lead it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("layers": ["sign 440 for .1"])", "event:/Test: layers: \"sign\" is not a wave"},
        {R"("layers": ["sine H4 for .1"])", "\"H4\""},
        {R"("layers": ["sine 440 for"])", "\"for\" is not followed by a value"},
        {R"("layers": ["sine 440"])", "needs \"for\""},
        {R"("layers": ["noise for .1 hold .2"])", "no time to end"},
        {R"("echo": "0.1/1", "layers": ["noise for .1"])", "feedback"},
        {R"("volum": 1)", "volum: an event has no such key"},
        {R"("layers": [])", "no sound"},
    };
    for (const auto& [keys, message] : cases) {
        try {
            Render(keys);
            // Reached only when nothing was thrown, which is a failure too.
            ADD_FAILURE() << keys;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// The s suffix keeps the zero bytes inside these literals; as plain C strings they would end at
// the first one.
TEST(SoundCookTest, ATuneLastsToTheEndOfItsClosingRest) {
    using namespace std::string_literals;
    // 480 ticks a beat at 0.5 s a beat: a note of one beat, then a rest of three and 26 ticks of padding.
    const std::string midi = "MThd\0\0\0\6\0\0\0\1\1\xe0"s + "MTrk\0\0\0\x18"s + "\0\xff\x51\3\x07\xa1\x20"s +
                             "\0\xc0\5\0\x90\x3c\x40\x83\x60\x80\x3c\0"s + "\x8b\x3a\xff\x2f\0"s;
    // Four beats of 0.5 s. The 26 ticks of padding, about 0.027 s, must not count.
    EXPECT_DOUBLE_EQ(MidiLength(midi), 2);
    // Cut off in the middle, the data must be refused rather than measured short.
    EXPECT_THROW(MidiLength(midi.substr(0, 30)), std::runtime_error);
}

}  // namespace
