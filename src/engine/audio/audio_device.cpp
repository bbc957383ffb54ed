/*
 * Compares the voices that should be heard with what SDL_mixer is playing, and starts, adjusts or
 * cuts sounds to match. A Claim ties a channel, or the music stream, to one playing of a voice by
 * its count of starts, so a voice that was started again counts as a new playing. Update drops
 * outdated claims before it deals with effects, and settles the music last. BentLoop::Render and
 * the master stage are called by the mixer on its audio thread.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace {

constexpr int BufferFrames = 1024;
constexpr int Forever = -1;
// Long enough to keep a sound that is cut short from clicking.
constexpr int CutMilliseconds = 40;

// MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Only the side the sound moves away from gets quieter: a pan of 0.5 gives 127 on the left and 255
// on the right.
Uint8 ToSideVolume(float panAway) { return static_cast<Uint8>(255 * (1 - std::max(panAway, 0.f))); }

std::span<float> AsSamples(void* bytes, size_t size) { return {static_cast<float*>(bytes), size / sizeof(float)}; }

void ReportUnreadable(const std::string& file) {
    Log::ErrorOnce(fmt::format("Cannot read the sound {}: {}", file, Mix_GetError()));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // The final 0 in the call below allows no other format, so the callbacks can count on stereo
    // floats at SampleRate.
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Floats let the sum go past full scale until the limiter has seen it. SDL converts to what the device takes.
    if (hasDriver && Mix_OpenAudioDevice(MasterStage::SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice());

    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(ChannelCount);
    const auto finishMix = [](void* master, Uint8* stream, int bytes) {
        static_cast<MasterStage*>(master)->Process(AsSamples(stream, bytes));
    };
    // The mixer keeps this raw pointer to a member, so the device must stay where it is until the
    // destructor unhooks it.
    Mix_SetPostMix(finishMix, &_master);
}

AudioDevice::~AudioDevice() {
    // The order matters: the callback goes before the master stage it points to, and the channels
    // fall silent before the chunks they play from are freed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    SwitchMusic(nullptr);
    for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update(std::span<const Playback> playbacks, float lowPass) {
    _master.SetLowPass(lowPass);
    FreeChannels();
    for (const Playback& playback : playbacks) {
        if (playback.voice->Kind() == SoundEvent::Kind::Effect) UpdateEffect(playback);
    }
    UpdateMusic(playbacks);
}

void AudioDevice::FreeChannels() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Claim& claim = _channels[channel].claim;
        // A voice that was stopped, or stopped and started again, no longer matches its claim.
        if (!claim.voice || claim.IsCurrent()) continue;
        // The device runs a little behind the game, so what has run out is left to finish.
        if (!claim.voice->ranOut && (Mix_Paused(channel) || Mix_FadeOutChannel(channel, CutMilliseconds) == 0))
            Mix_HaltChannel(channel);
        // The claim goes at once, though the channel may still be fading. StartEffect also asks
        // Mix_Playing, so such a channel is not reused too early.
        claim = {};
    }
}

void AudioDevice::UpdateEffect(const Playback& playback) {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].claim.voice == playback.voice) return Adjust(channel, playback);
    }
    // A voice that is paused before it got a channel takes none until it goes on.
    if (!playback.paused) StartEffect(playback);
}

void AudioDevice::StartEffect(const Playback& playback) {
    const Voice& voice = *playback.voice;
    int channel = 0;
    while (channel < ChannelCount && (_channels[channel].claim.voice || Mix_Playing(channel))) ++channel;
    Mix_Chunk* chunk = NextVariant(*voice.event);
    // No claim is made, so the voice is tried again at the next Update if it is still in the list.
    if (channel == ChannelCount || !chunk) return;

    _channels[channel].claim = {playback.voice, voice.starts};
    // Takes off what the channel's last sound left, so that no old Render reads `bend` while it is
    // filled anew.
    Mix_UnregisterAllEffects(channel);
    if (!voice.event->parameter.empty()) {
        BentLoop& bend = _channels[channel].bend;
        // A view of the chunk's own memory, which stays loaded until the device is destroyed.
        bend.stereo = AsSamples(chunk->abuf, chunk->alen);
        bend.frame = 0;
        Mix_RegisterEffect(channel, BentLoop::Render, nullptr, &bend);
    }
    // Comes after the bend is registered, since effects run in that order and Render overwrites
    // the stream: panning applied before it would be lost. It comes before the start so that the
    // first buffer has the right volume.
    Adjust(channel, playback);
    Mix_PlayChannel(channel, chunk, voice.loops ? Forever : 0);
}

void AudioDevice::Adjust(int channel, const Playback& playback) {
    Mix_Volume(channel, ToMixerVolume(playback.volume));
    Mix_SetPanning(channel, ToSideVolume(playback.pan), ToSideVolume(-playback.pan));
    _channels[channel].bend.speed = playback.speed;
    playback.paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

Mix_Chunk* AudioDevice::NextVariant(const SoundEvent& event) {
    // Any variant but the one heard last.
    const size_t count = event.files.size();
    size_t& variant = _lastVariants[event.path];
    // With 3 variants and 1 heard last, the remainder is 0 or 1, which gives 2 or 0 but not 1
    // again.
    if (count > 1) variant = (variant + 1 + _random() % (count - 1)) % count;

    const std::string& file = event.files.at(variant);
    // A file that fails to load keeps its null entry, so it is neither loaded nor reported again.
    const auto [entry, isNew] = _chunks.try_emplace(file);
    if (isNew) {
        entry->second = Mix_LoadWAV(Resources::CookedFile(file).c_str());
        if (!entry->second) ReportUnreadable(file);
    }
    return entry->second;
}

void AudioDevice::UpdateMusic(std::span<const Playback> playbacks) {
    // The newest piece gets the stream, but waits for one that is fading out.
    const Playback* heard = nullptr;
    for (const Playback& playback : playbacks) {
        if (playback.voice->Kind() != SoundEvent::Kind::Music) continue;
        heard = &playback;
        // If A is fading out on the stream and B is newer, the search ends at A. B is taken once A
        // has left the list.
        if (playback.voice == _musicClaim.voice && playback.voice->state == PlaybackState::Stopping) break;
    }
    if (!heard) return SwitchMusic(nullptr);

    Mix_VolumeMusic(ToMixerVolume(heard->volume));
    // The second test catches the same voice started again, which has to play from the beginning.
    if (heard->voice != _musicClaim.voice || !_musicClaim.IsCurrent()) SwitchMusic(heard);
    heard->paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioDevice::SwitchMusic(const Playback* playback) {
    if (_music) Mix_FreeMusic(std::exchange(_music, nullptr));
    _musicClaim = {};
    if (!playback) return;

    const Voice& voice = *playback->voice;
    const std::string& file = voice.event->files.at(0);
    // Claimed before loading, so that a file that cannot be read is not tried again every frame.
    _musicClaim = {playback->voice, voice.starts};
    _music = Mix_LoadMUS(Resources::CookedFile(file).c_str());
    // Music counts plays where Mix_PlayChannel counts repeats, so 1 here and 0 there both mean
    // once.
    if (!_music || Mix_PlayMusic(_music, voice.loops ? Forever : 1) != 0) ReportUnreadable(file);
}

void AudioDevice::BentLoop::Render(int, void* stream, int bytes, void* self) {
    auto& loop = *static_cast<BentLoop*>(self);
    const std::span<float> output = AsSamples(stream, bytes);
    const size_t frames = loop.stereo.size() / 2;
    // Read once, so the speed is constant within a buffer; Adjust may change it meanwhile from the
    // game's thread.
    const float speed = loop.speed;
    for (size_t i = 0; i + 1 < output.size(); i += 2) {
        const auto before = static_cast<size_t>(loop.frame);
        const auto between = static_cast<float>(loop.frame - static_cast<double>(before));
        // Effects are made in mono, so one side tells both.
        output[i] = output[i + 1] =
            std::lerp(loop.stereo[2 * before], loop.stereo[2 * ((before + 1) % frames)], between);
        // Wraps and keeps the fraction: of 100 frames, 99.5 blends frame 99 with frame 0, and at
        // speed 1.5 the next position is 1.
        loop.frame = std::fmod(loop.frame + speed, static_cast<double>(frames));
    }
}
