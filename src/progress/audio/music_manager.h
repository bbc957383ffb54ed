#pragma once

#include <string>

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "utils/collections/class_singleton.h"

template <class T>
class TypeInfo;

// Names a piece of music in either of two ways.
struct MusicDefinition {
    static void Describe(TypeInfo<MusicDefinition>& type);

    const std::string& Key() const { return Path.empty() ? EventReference : Path; }

    SoundPath Path;
    SoundPath EventReference;
};

// Plays one piece of music at a time, and keeps the music and effects volumes of each profile. A scene sets its
// default music; a story sequence may play other music and then return to the default.
class MusicManager : public ClassSingleton<MusicManager> {
public:
    // Makes this the default music and plays it, unless it is playing already. An empty path changes nothing.
    void PlayMusic(std::string musicPath);
    // Plays a story sequence's music and leaves the default as it is. `fade` is for the music that it replaces.
    void PlayMusic(const std::string& eventReference, bool fade);
    void Stop(bool fade);
    void Pause();
    void Resume();
    // Starts the current music again from its beginning.
    void ResumeMusic();
    const std::string& DefaultMusic() const { return _defaultMusic; }

    // Applies the current profile's volumes.
    void LoadVolumePrefs();
    float GetMusicVolumePrefs() const;
    float GetSfxVolumePrefs() const;
    // These store the volume and apply it.
    void SetMusicVolume(float value);
    void SetSfxVolume(float value);

private:
    void Start(const std::string& path);

    SoundInstance _currentMusic;
    std::string _defaultMusic;
    bool _haveMusic = false;
    bool _isFlowchartMusicPlaying = false;
};
