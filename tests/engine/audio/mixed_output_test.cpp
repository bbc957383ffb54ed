/*
 * Runs the real mixer and measures what it puts out. SDL's disk driver writes the mix to a
 * temporary file, and the fixture waits until enough frames are there and reads them back as left
 * and right samples. Tests compare loudness and brightness between recordings to see the effect of
 * buses, pauses, panning, parameters and snapshots. Changes are handed over by a step of the game,
 * so a recording starts with one.
 */
#include <SDL_hints.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/master_stage.h"
#include "engine/core/statics.h"
#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

constexpr const char* Beam = "event:/Weapons/BeamLoop";

// What the loudspeakers were given over some time.
struct Recording {
    std::vector<float> left, right;
};

// The root of the mean square, a measure of loudness. It needs at least one sample, as it divides
// by their number.
float Rms(const std::vector<float>& samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

// Grows with pitch and with brightness, and not with volume.
float Brightness(const std::vector<float>& samples) {
    // The step between neighbouring samples grows with both frequency and volume, and dividing by
    // the loudness takes the volume out again. An octave up doubles the result. Silence would
    // divide 0 by 0, so measure only what sounds.
    std::vector<float> slopes;
    for (size_t i = 1; i < samples.size(); ++i) slopes.push_back(samples[i] - samples[i - 1]);
    return Rms(slopes) / Rms(samples);
}

// Runs the real mixer into a file, through SDL's disk driver and faster than real time.
class MixedOutputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The driver and its settings must be in place before the device is opened below. The
        // override priority also beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        ASSERT_TRUE(Static<AudioSystem>().OpenDevice());
    }

    // Skips what was mixed before the latest changes reached the device. The game's clock stands still meanwhile.
    Recording Listen(float seconds = 1) {
        Step(1);
        // Leaves out a quarter of a second of sound from the present end of the file.
        return Record(FramesWritten() + MasterStage::SampleRate / 4, seconds);
    }

    Recording Record(size_t first, float seconds) {
        // Counted in frames since the device was opened, as first is.
        const size_t end = first + static_cast<size_t>(seconds * MasterStage::SampleRate);
        while (FramesWritten() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        const std::string bytes = Files::Read(_file);
        Recording recording;
        for (size_t frame = first; frame < end; ++frame) {
            // A frame is two floats, left then right: frame 3 has its left sample at byte 24 and
            // its right one at byte 28. The bytes are copied because a string's contents need not
            // be aligned for a float.
            std::memcpy(&recording.left.emplace_back(), &bytes.at(frame * FrameSize), sizeof(float));
            std::memcpy(&recording.right.emplace_back(), &bytes.at(frame * FrameSize + sizeof(float)), sizeof(float));
        }
        return recording;
    }

    // The division drops a frame that is only partly written.
    size_t FramesWritten() const { return std::filesystem::file_size(_file) / FrameSize; }

    SoundInstance StartAndFadeIn(const char* path) {
        const SoundInstance instance = Audio::CreateInstance(path);
        instance.Start();
        // Lets a fade-in finish, so that later recordings compare steady levels.
        Run(0.6f);
        return instance;
    }

private:
    static constexpr size_t FrameSize = 2 * sizeof(float);

    // Must be declared before the file name, which is built from its path.
    TemporaryFolder _folder;
    std::string _file = _folder.Path() + "/mix.raw";
};

TEST_F(MixedOutputTest, EffectsFollowTheirOwnBusAndFallSilentWhenPausedOrStopped) {
    const SoundInstance beam = StartAndFadeIn(Beam);
    const float full = Rms(Listen().left);
    EXPECT_GT(full, 0.03f);

    // Silencing the other bus must leave the beam alone, so only the halved effects bus shows in
    // the ratio.
    Audio::SetBusVolume(Audio::MusicBus, 0);
    Audio::SetBusVolume(Audio::SfxBus, 0.5f);
    EXPECT_NEAR(Rms(Listen().left) / full, 0.5f, 0.02f);

    beam.SetPaused(true);
    EXPECT_LT(Rms(Listen(0.1f).left), 1e-6f);
    beam.SetPaused(false);
    EXPECT_GT(Rms(Listen(0.1f).left), 0.01f);

    // Stopped while muted, it must not come back with the volume.
    Audio::SetBusVolume(Audio::SfxBus, 0);
    // Steps on both sides of the stop let the mixer take the mute, the stop and the return of the
    // volume as separate changes.
    Step(1);
    beam.Stop(StopMode::Immediate);
    Step(1);
    Audio::SetBusVolume(Audio::SfxBus, 1);
    EXPECT_LT(Rms(Listen(0.1f).left), 1e-6f);
}

TEST_F(MixedOutputTest, MusicFollowsItsOwnBus) {
    Audio::SetBusVolume(Audio::SfxBus, 0);
    StartAndFadeIn("event:/Music/Boss");
    EXPECT_GT(Rms(Listen().left), 0.03f);
    Audio::SetBusVolume(Audio::MusicBus, 0);
    EXPECT_LT(Rms(Listen().left), 1e-6f);
}

TEST_F(MixedOutputTest, MusicComesRoundWithoutAGap) {
    // 32 bars of 4 beats are 128 beats, which at 160 a minute last 48 s.
    constexpr size_t Loop = 48 * MasterStage::SampleRate;  // 32 bars at 160 beats a minute.
    StartAndFadeIn("event:/Music/Boss");
    const std::vector<float> heard = Listen(48.5f).left;
    // The last half second must be audible, or the comparison below would pass on silence.
    EXPECT_GT(Rms({heard.begin() + Loop, heard.end()}), 0.03f);
    // Each sample after the turn must match the one a whole loop earlier; a gap or a shift would
    // show at once.
    for (size_t i = Loop; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - Loop], 1e-4f) << i;
}

TEST_F(MixedOutputTest, APlacedSoundIsPannedAndIsNotHeardFromAnotherRoom) {
    Build(R"({ "name": "Camera", "position": [300, 0], "components": { "Camera": {} } })");
    const SoundInstance beam = StartAndFadeIn(Beam);
    // A little to the right of the camera, hence louder on the right. The later position is 100
    // units to its left.
    beam.SetPosition({308, 0});
    const Recording near = Listen(0.2f);
    EXPECT_GT(Rms(near.right), 1.5f * Rms(near.left));

    beam.SetPosition({200, 0});
    EXPECT_LT(Rms(Listen(0.1f).left), 1e-6f);
}

TEST_F(MixedOutputTest, AParameterRaisesALoopAndASnapshotMufflesIt) {
    StartAndFadeIn("event:/Crafting/UpgradeCharge");
    const float low = Brightness(Listen().left);
    Audio::SetParameter("UI Charge", 1);
    const float high = Brightness(Listen().left);
    // Twice the brightness means the full charge sounds an octave higher.
    EXPECT_NEAR(high / low, 2, 0.1f);

    StartAndFadeIn("snapshot:/Flashback");
    EXPECT_LT(Brightness(Listen().left), 0.8f * high);
}

TEST_F(MixedOutputTest, APileOfLoudSoundsDoesNotClip) {
    for (const char* path : {"event:/Explosions/Large", "event:/Explosions/Medium", "event:/Bosses/ArmorBreak"}) {
        Audio::Play(path);
        Audio::Play(path);
    }
    // Noted before the step that hands the sounds over, because Listen would skip their loud
    // beginnings.
    const size_t first = FramesWritten();
    Step(1);
    const Recording pile = Record(first, static_cast<float>(FramesWritten() - first) / MasterStage::SampleRate + 1);
    // The projection finds the sample furthest from zero but returns it with its sign, hence the
    // outer abs. Lying at the ceiling shows both that the pile was loud enough to be held back and
    // that it was held.
    EXPECT_NEAR(std::abs(std::ranges::max(pile.left, {}, [](float sample) { return std::abs(sample); })),
                MasterStage::Ceiling, 0.001f);
}

using NoAudioDeviceTest = EngineTest;

TEST_F(NoAudioDeviceTest, TheGameGoesOnInSilence) {
    // SDL has no driver of this name, so opening must fail, yet sounds are still tracked.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(Static<AudioSystem>().OpenDevice());
    Audio::Play(Beam);
    Step(2);
    EXPECT_EQ(Audio::PlayingCount(Beam), 1);
}

}  // namespace
