#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <span>

#include "engine/audio/master_stage.h"
#include "engine/audio/voice.h"

struct Mix_Chunk;
struct _Mix_Music;

// The loudspeakers, through SDL2_mixer. It is told each frame what should be heard and brings the mixer into line.
// Effects are loaded on first use and kept; music is streamed, one piece at a time.
class AudioDevice {
public:
    struct Playback {
        std::shared_ptr<const Voice> voice;
        float volume = 1;
        float pan = 0;  // From -1, left, to 1.
        float speed = 1;
        bool paused = false;
    };

    // Null, after a warning, when no device can be opened.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    // `playbacks` holds every voice that should be heard, the oldest first.
    void Update(std::span<const Playback> playbacks, float lowPass);

private:
    // One playing of a voice.
    struct Claim {
        std::shared_ptr<const Voice> voice;
        int start = 0;

        bool IsCurrent() const { return voice && voice->IsSounding() && voice->starts == start; }
    };
    // The mixer cannot change pitch, so a loop that bends is read at its own speed by a channel effect.
    struct BentLoop {
        std::span<const float> stereo;
        double frame = 0;
        std::atomic<float> speed = 1;

        static void Render(int channel, void* stream, int bytes, void* self);
    };
    struct Channel {
        Claim claim;
        BentLoop bend;
    };
    // More than there can be voices, as a sound may ring out on its channel after its voice is gone.
    static constexpr int ChannelCount = 64;

    AudioDevice();
    void FreeChannels();
    void UpdateEffect(const Playback& playback);
    void StartEffect(const Playback& playback);
    void Adjust(int channel, const Playback& playback);
    Mix_Chunk* NextVariant(const SoundEvent& event);
    void UpdateMusic(std::span<const Playback> playbacks);
    void SwitchMusic(const Playback* playback);

    std::array<Channel, ChannelCount> _channels;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, size_t> _lastVariants;
    // Not the game's generator: what is heard must not change what happens.
    std::minstd_rand _random;
    Claim _musicClaim;
    _Mix_Music* _music = nullptr;
    MasterStage _master;
};
