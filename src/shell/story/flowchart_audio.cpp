/*
 * Lets story flowcharts start and stop sounds, mix snapshots and music. Sounds with a key and
 * snapshots are entered in static tables shared by all commands of their class, which is how a
 * later command, or ClearAll, finds what an earlier one started. Music has no table here, as
 * MusicManager keeps track of it. Each command calls Continue even when its event is empty, so an
 * unfinished command does not hold up the story.
 */
#include "shell/story/flowchart_audio.h"

#include "engine/audio/audio.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "progress/audio/music_manager.h"

REGISTER_TYPE(AudioEventCommand) {
    BASE(FlowCommand);
    FIELD(_event);
    FIELD(_refKey);
    FIELD(_stop);
}

AudioEventCommand::Lookup& AudioEventCommand::Table() {
    // Static goes by type, so a struct declared here gives this table a slot that no other class
    // shares.
    struct Sounds {
        Lookup _lookup;
    };
    return Static<Sounds>()._lookup;
}

void AudioEventCommand::OnEnter() {
    if (!_event.empty()) {
        // A stop needs a non-empty `_event` too, though only `_refKey` decides what is stopped.
        if (_stop) {
            StopSound(_refKey, StopMode::AllowFadeOut);
        } else if (_refKey.empty()) {
            // Everywhere alike: a story is told to the whole screen, wherever in the level it plays.
            Audio::Play(_event);
        } else {
            const SoundInstance instance = Audio::CreateInstance(_event);
            instance.Start();
            // Instances under one key pile up: two starts give a count of 2, and a single stop
            // ends both.
            Table()[_refKey].push_back(instance);
        }
    }
    Continue();
}

void AudioEventCommand::StopSound(const std::string& key, StopMode mode) {
    const auto found = Table().find(key);
    if (found == Table().end()) return;
    for (const SoundInstance& instance : found->second) {
        instance.Stop(mode);
        instance.Release();
    }
    // Comes last, since `key` may be the table's own string, as it is when ClearAll calls, and is
    // gone after the erase.
    Table().erase(found);
}

void AudioEventCommand::ClearAll() {
    while (!Table().empty()) StopSound(std::prev(Table().end())->first, StopMode::Immediate);
}

// Entries leave only through StopSound, so a sound that has run out by itself still counts.
int AudioEventCommand::CountUnder(const std::string& key) {
    const auto found = Table().find(key);
    return found == Table().end() ? 0 : static_cast<int>(found->second.size());
}

std::string AudioEventCommand::GetSummary() const { return _event.empty() ? "ERROR: NO SOUND ADDED" : ""; }

REGISTER_TYPE(AudioSnapshotCommand) {
    BASE(FlowCommand);
    FIELD(_snapshotEvent);
    FIELD(_activate);
}

AudioSnapshotCommand::Lookup& AudioSnapshotCommand::Table() {
    struct Snapshots {
        Lookup _lookup;
    };
    return Static<Snapshots>()._lookup;
}

void AudioSnapshotCommand::OnEnter() {
    if (!_snapshotEvent.empty()) {
        if (_activate) {
            StartSnapshot(_snapshotEvent);
        } else {
            StopSnapshot(_snapshotEvent, StopMode::AllowFadeOut, false);
        }
    }
    Continue();
}

SoundInstance AudioSnapshotCommand::StartSnapshot(const std::string& guid) {
    // A blank or unknown path gives an empty instance and leaves the table as it was.
    if (guid.find_first_not_of(" \t") == std::string::npos || !Audio::Exists(guid)) return {};
    if (Table().contains(guid)) StopSnapshot(guid, StopMode::AllowFadeOut, false);
    const SoundInstance instance = Audio::CreateInstance(guid);
    instance.Start();
    // Only a valid instance is entered, though the caller gets the result either way.
    if (instance.IsValid()) Table()[guid] = instance;
    return instance;
}

void AudioSnapshotCommand::StopSnapshot(const std::string& guid, StopMode mode, bool release) {
    const auto found = Table().find(guid);
    if (found == Table().end()) return;
    found->second.Stop(mode);
    if (release) found->second.Release();
    Table().erase(found);
}

// Leaves the table alone: an entry for this instance stays until it is stopped by path, replaced
// or cleared.
void AudioSnapshotCommand::StopSnapshot(const SoundInstance& instance, StopMode mode) { instance.Stop(mode); }

void AudioSnapshotCommand::ClearAll() {
    for (auto each = Table().rbegin(); each != Table().rend(); ++each) each->second.Stop(StopMode::Immediate);
    Table().clear();
}

bool AudioSnapshotCommand::IsRunning(const std::string& guid) {
    // Having an entry is not enough: an instance in any state but Playing counts as not running.
    const auto found = Table().find(guid);
    return found != Table().end() && found->second.State() == PlaybackState::Playing;
}

std::string AudioSnapshotCommand::GetSummary() const {
    return _snapshotEvent.empty() ? "ERROR: NO SNAPSHOT ADDED" : "";
}

REGISTER_TYPE(AudioMusicCommand) {
    BASE(FlowCommand);
    FIELD(_event);
    FIELD(_operation);
    FIELD(_fade);
}

void AudioMusicCommand::OnEnter() {
    if (!_event.empty()) {
        MusicManager& music = MusicManager::Instance();
        // `_fade` matters to PLAY and STOP only; the way back to the default music does not read
        // it.
        switch (_operation) {
            case MusicOperation::PLAY: music.PlayMusic(_event, _fade); break;
            case MusicOperation::STOP: music.Stop(_fade); break;
            case MusicOperation::BACK_TO_DEFAULT: music.PlayMusic(std::string(music.DefaultMusic())); break;
        }
    }
    Continue();
}

void AudioMusicCommand::ClearAll() {
    MusicManager& music = MusicManager::Instance();
    music.PlayMusic(std::string(music.DefaultMusic()));
}
