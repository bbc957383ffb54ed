/*
 * Checks the bookkeeping of sounds, meaning which instances exist, what state they are in and how
 * many are counted, without listening to any output. Tests start sounds by event path, let game
 * time run and compare states and counts. Lengths, fades and limits are read from the sound bank,
 * so the tests hold when those values change.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

constexpr const char* Chime = "event:/Videos/LogoChime";
constexpr const char* Beam = "event:/Weapons/BeamLoop";
constexpr const char* Music = "event:/Music/Menu";

using AudioTest = EngineTest;

// Dereferences what the bank finds, so the path must be one it has.
const SoundEvent& EventOf(const char* path) { return *Static<SoundBank>().Find(path); }

TEST_F(AudioTest, AnInstanceLastsItsLengthOfUnscaledUnpausedTimeAndCanBeRestarted) {
    const float length = EventOf(Chime).length;
    const SoundInstance chime = Audio::CreateInstance(Chime);
    EXPECT_EQ(chime.State(), PlaybackState::Stopped);
    // With the game's time at a standstill, only unscaled time can bring the chime to its end.
    Time::SetScale(0);

    chime.Start();
    Run(length / 2);
    // Starts over from the beginning. Without that, the run below would go half a length past the
    // end.
    chime.Start();
    Run(length - 0.1f);
    chime.SetPaused(true);
    // A paused instance still counts as playing, and this second is not taken off its length.
    Run(1);
    EXPECT_EQ(chime.State(), PlaybackState::Playing);
    EXPECT_EQ(Audio::PlayingCount(Chime), 1);

    chime.SetPaused(false);
    // Adds up to the length plus 0.1 s since the restart. The instance was not released, so it
    // stays valid after it stops.
    Run(0.2f);
    EXPECT_EQ(chime.State(), PlaybackState::Stopped);
    EXPECT_TRUE(chime.IsValid());
}

TEST_F(AudioTest, AReleasedLoopPlaysOnUntilItHasFadedOutAndIsThenGone) {
    const SoundInstance beam = Audio::CreateInstance(Beam);
    beam.Start();
    // Released while it plays: the handle stays usable until the sound has ended.
    beam.Release();
    Run(3 * EventOf(Beam).length);
    beam.Stop(StopMode::AllowFadeOut);
    Step(1);
    EXPECT_EQ(beam.State(), PlaybackState::Stopping);

    Run(EventOf(Beam).fadeOut + 0.05f);
    EXPECT_FALSE(beam.IsValid());
    // A call through a handle whose sound is gone must do nothing.
    beam.Start();
    EXPECT_EQ(Audio::PlayingCount(Beam), 0);
}

TEST_F(AudioTest, ALoopPlayedAsAOneShotEnds) {
    Audio::Play(Beam);
    Run(EventOf(Beam).length + 0.1f);
    EXPECT_EQ(Audio::PlayingCount(Beam), 0);
}

TEST_F(AudioTest, LoopsAndSnapshotsEndWithTheirSceneWhileMusicAndOneShotsGoOn) {
    WriteAsset("scenes/Empty.json", R"({ "objects": [] })");
    // Loaded first so that the sounds below start within a scene that can end.
    Scenes::Load("Empty");
    Step(2);
    for (const char* path : {Beam, Music, "snapshot:/Flashback"}) Audio::CreateInstance(path).Start();
    Audio::Play(Chime);

    Scenes::Load("Empty");
    // Two frames only, so the chime has no time to end by itself.
    Step(2);
    EXPECT_EQ(Audio::PlayingCount(Beam), 0);
    EXPECT_EQ(Audio::PlayingCount("snapshot:/Flashback"), 0);
    EXPECT_EQ(Audio::PlayingCount(Music), 1);
    EXPECT_EQ(Audio::PlayingCount(Chime), 1);
}

TEST_F(AudioTest, AFloodOfEffectsIsCappedAndSparesLoops) {
    const SoundInstance beam = Audio::CreateInstance(Beam);
    beam.Start();
    for (int i = 0; i < 10; ++i) Audio::Play("event:/Weapons/Pistol");
    EXPECT_EQ(Audio::PlayingCount("event:/Weapons/Pistol"), EventOf("event:/Weapons/Pistol").maxInstances);

    int sounding = 0;
    const auto names = {"Smg",  "Rifle", "Shotgun", "Sniper", "Blaster", "Needler",
                        "Disc", "Frost", "Railgun", "Plasma", "Mortar",  "Rocket"};
    for (int i = 0; i < 3; ++i) {
        for (const std::string name : names) Audio::Play("event:/Weapons/" + name);
    }
    for (const std::string name : names) sounding += Audio::PlayingCount("event:/Weapons/" + name);
    // The 36 shots more than fill the limit. The beam holds one place, though it is the oldest,
    // and the pistols have given up theirs.
    EXPECT_EQ(sounding, AudioSystem::MaxEffects - 1);
    EXPECT_EQ(beam.State(), PlaybackState::Playing);
}

TEST_F(AudioTest, ASourceLoopsWhileItsObjectIsActive) {
    const auto object =
        Build(R"({ "name": "Hum", "components": { "SoundSource": { "event": "event:/Weapons/BeamLoop" } } })");
    Run(3);
    EXPECT_EQ(Audio::PlayingCount(Beam), 1);
    object->SetActive(false);
    Run(1);
    EXPECT_EQ(Audio::PlayingCount(Beam), 0);
}

TEST_F(AudioTest, AnEmptyPathIsSilentAndAnUnknownOneIsReported) {
    Audio::Play("");
    EXPECT_FALSE(Audio::CreateInstance("").IsValid());
    // Asking whether an event exists reports nothing, unlike playing it.
    EXPECT_FALSE(Audio::Exists("event:/Unasked"));

    ExpectError("event:/InCode");
    EXPECT_FALSE(Audio::CreateInstance("event:/InCode").IsValid());
    ExpectError("event:/InContent");
    // The object is inactive, so the path is checked as the content is read and not when it would
    // first play.
    Build(R"({ "name": "Hum", "active": false, "components": { "SoundSource": { "event": "event:/InContent" } } })");
}

}  // namespace
