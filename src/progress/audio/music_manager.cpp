/*
 * Holds one sound instance for the music and swaps it when another piece is asked for. Both
 * PlayMusic overloads run Stop and then Start, and share two flags: one for an instance being
 * held, one for story music. Volumes go from a key built for the current profile to the stored
 * settings and the audio bus.
 */
#include "progress/audio/music_manager.h"

#include "engine/audio/audio.h"
#include "engine/reflection/describe.h"
#include "engine/system/stored_settings.h"
#include "progress/save/save_file.h"

namespace {

// Built afresh on each call because the profile can change: for a profile named ppd it gives
// ppd_MusicPrefs. Another suffix would lose the volumes already stored.
std::string MusicVolumeKey() { return SaveFile::CurrentProfileName() + "_MusicPrefs"; }

std::string SfxVolumeKey() { return SaveFile::CurrentProfileName() + "_SfxPrefs"; }

}  // namespace

REGISTER_TYPE(MusicDefinition) {
    FIELD(Path);
    FIELD(EventReference);
}

void MusicManager::PlayMusic(std::string musicPath) {
    if (musicPath.empty()) return;
    if (_haveMusic && !_isFlowchartMusicPlaying && musicPath == _defaultMusic) return;
    _defaultMusic = std::move(musicPath);
    // Stop clears this again only when there was music. So out of silence, asking twice restarts the piece once.
    _isFlowchartMusicPlaying = true;
    Stop(false);
    Start(_defaultMusic);
}

void MusicManager::PlayMusic(const std::string& eventReference, bool fade) {
    if (eventReference.empty()) return;
    // Stop must come before the flag is set, because it clears it. With the flag set, a later
    // request for the default music passes the early return in the other overload.
    Stop(fade);
    _isFlowchartMusicPlaying = true;
    Start(eventReference);
}

void MusicManager::Start(const std::string& path) {
    _haveMusic = true;
    _currentMusic = Audio::CreateInstance(path);
    _currentMusic.Start();
}

void MusicManager::Stop(bool fade) {
    if (!_haveMusic) return;
    _currentMusic.Stop(fade ? StopMode::AllowFadeOut : StopMode::Immediate);
    _currentMusic.Release();
    _haveMusic = false;
    _isFlowchartMusicPlaying = false;
}

void MusicManager::Pause() { _currentMusic.SetPaused(true); }

void MusicManager::Resume() { _currentMusic.SetPaused(false); }

void MusicManager::ResumeMusic() {
    _isFlowchartMusicPlaying = true;
    _haveMusic = true;
    _currentMusic.Start();
}

// The buses are not kept per profile, so this has to run again after a profile switch.
void MusicManager::LoadVolumePrefs() {
    Audio::SetBusVolume(Audio::MusicBus, GetMusicVolumePrefs());
    Audio::SetBusVolume(Audio::SfxBus, GetSfxVolumePrefs());
}

float MusicManager::GetMusicVolumePrefs() const { return StoredSettings::GetFloat(MusicVolumeKey(), 1); }

float MusicManager::GetSfxVolumePrefs() const { return StoredSettings::GetFloat(SfxVolumeKey(), 1); }

void MusicManager::SetMusicVolume(float value) {
    StoredSettings::SetFloat(MusicVolumeKey(), value);
    Audio::SetBusVolume(Audio::MusicBus, value);
}

void MusicManager::SetSfxVolume(float value) {
    StoredSettings::SetFloat(SfxVolumeKey(), value);
    Audio::SetBusVolume(Audio::SfxBus, value);
}
