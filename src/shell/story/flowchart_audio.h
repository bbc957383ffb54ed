#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/core/named_enum.h"
#include "engine/flowchart/flow_command.h"

// Commands of story flowcharts that play sound. Each continues at once. What they start is kept in tables that every
// end of an in-run cutscene clears, so that nothing a scene starts outlives it.

// Plays a sound: once, or, under a key, as an instance that a later command with `_stop` and the same key stops.
class AudioEventCommand : public FlowCommand {
public:
    static void Describe(TypeInfo<AudioEventCommand>& type);

    static void StopSound(const std::string& key, StopMode mode);
    static void ClearAll();
    // How many instances play under a key.
    static int CountUnder(const std::string& key);
    // What the command lacks, for the checks.
    std::string GetSummary() const;

private:
    using Lookup = std::map<std::string, std::vector<SoundInstance>, std::less<>>;
    static Lookup& Table();
    void OnEnter() override;

    SoundPath _event;
    std::string _refKey;
    bool _stop = false;
};

// Starts or stops a snapshot, which colours the whole mix. One instance of each plays at most.
class AudioSnapshotCommand : public FlowCommand {
public:
    static void Describe(TypeInfo<AudioSnapshotCommand>& type);

    // Nothing for a path that names no snapshot; an instance already playing is stopped first.
    static SoundInstance StartSnapshot(const std::string& guid);
    static void StopSnapshot(const std::string& guid, StopMode mode, bool release);
    static void StopSnapshot(const SoundInstance& instance, StopMode mode);
    static void ClearAll();
    static bool IsRunning(const std::string& guid);
    std::string GetSummary() const;

private:
    using Lookup = std::map<std::string, SoundInstance, std::less<>>;
    static Lookup& Table();
    void OnEnter() override;

    SoundPath _snapshotEvent;
    bool _activate = true;
};

NAMED_ENUM(MusicOperation, PLAY, STOP, BACK_TO_DEFAULT);

// Plays other music, stops it, or goes back to the scene's own.
class AudioMusicCommand : public FlowCommand {
public:
    static void Describe(TypeInfo<AudioMusicCommand>& type);

    // Back to the scene's music, if a story has played other music since.
    static void ClearAll();

private:
    void OnEnter() override;

    SoundPath _event;
    MusicOperation _operation = MusicOperation::PLAY;
    bool _fade = true;
};
