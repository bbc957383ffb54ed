#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/voice.h"

class AudioDevice;

// What stands behind Audio and SoundInstance: it keeps the voices that are sounding, moves them on each frame and
// tells the device, if there is one, how each should be heard.
class AudioSystem {
public:
    static constexpr int MaxEffects = 32;

    AudioSystem();
    ~AudioSystem();

    // Done at once unless the game is headless. False when the machine has no audio device.
    bool OpenDevice();

    // Makes room for the voice, by stopping the oldest of its kind, when there are too many.
    void Start(const std::shared_ptr<Voice>& voice);
    void Step(float seconds);
    int PlayingCount(std::string_view path) const;

    float musicVolume = 1;
    float sfxVolume = 1;
    std::map<std::string, float, std::less<>> parameters;

private:
    void MakeRoomFor(const SoundEvent& event);
    MixSettings CurrentMix() const;
    void UpdateDevice();

    // The oldest first.
    std::vector<std::shared_ptr<Voice>> _voices;
    std::unique_ptr<AudioDevice> _device;
};
