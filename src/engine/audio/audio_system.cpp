/*
 * Keeps the list of sounding voices and moves it on once a frame, in the audio phase. Starting a
 * voice first drops the stopped ones, may stop an older effect, and then appends the voice, so the
 * list stays in order of starting. Each step describes to the device what should be heard, then
 * advances fades and elapsed time and drops what has stopped. The voices are shared with their
 * handles, which change state, pause and position directly; the next step picks that up.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace {

using Kind = SoundEvent::Kind;

// In world units from the camera. What is on screen is heard in full; the next room is not heard at all.
constexpr float FullVolumeDistance = 10;
constexpr float SilentDistance = 30;
constexpr float WidestPan = 0.6f;

// Unscaled time keeps music and fades moving while the time scale is 0.
const FrameHook stepAudio(Phase::Audio, 0, [] {
    if (auto* audio = StaticIfMade<AudioSystem>()) audio->Step(Time::UnscaledDelta());
});

// Only a voice that Start tied to a scene can lose its owner. A one-shot is tied to none, so a
// destroyed target does not stop it here.
bool HasLostItsOwner(const Voice& voice) {
    return !voice.scene.IsEmpty() && (!Object::Exists(voice.scene) || voice.target.IsDestroyed());
}

// The share of a fade that `seconds` covers: 0.03 of a 0.12 second fade is 0.25. A duration of 0
// gives 1, which ends the fade in one step and avoids a division by zero.
float FadeStep(float seconds, float duration) { return duration > 0 ? seconds / duration : 1; }

void Advance(Voice& voice, float seconds) {
    // Checked before the pause, so that a paused loop still ends with its scene.
    if (HasLostItsOwner(voice)) voice.state = PlaybackState::Stopped;
    if (voice.paused || !voice.IsSounding()) return;
    if (voice.target) voice.position = voice.target->Position2D();

    if (voice.state == PlaybackState::Stopping) {
        // Goes down from the present fade: a voice stopped halfway through its fade-in needs only
        // half of fadeOut.
        voice.fade -= FadeStep(seconds, voice.event->fadeOut);
        if (voice.fade <= 0) voice.state = PlaybackState::Stopped;
    } else {
        voice.fade = std::min(1.f, voice.fade + FadeStep(seconds, voice.event->fadeIn));
    }

    voice.elapsed += seconds;
    if (!voice.loops && voice.elapsed >= voice.event->length) {
        voice.state = PlaybackState::Stopped;
        voice.ranOut = true;
    }
}

void Place(AudioDevice::Playback& playback, Vec2 fromListener) {
    // The range runs backwards, from silent to full: a distance of 20 gives a factor of 0.5.
    playback.volume *= InverseLerp(SilentDistance, FullVolumeDistance, Length(fromListener));
    // A sound 5 units to the right gets a pan of 0.3; from 10 units on it stays at 0.6.
    playback.pan = WidestPan * std::clamp(fromListener.x / FullVolumeDistance, -1.f, 1.f);
}

}  // namespace

AudioSystem::AudioSystem() {
    if (!Application::Settings().headless) OpenDevice();
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
    if (!_device) _device = AudioDevice::Open();
    return _device != nullptr;
}

void AudioSystem::Start(const std::shared_ptr<Voice>& voice) {
    // A restarted voice is taken out as well, so that it is listed once and counts as the newest.
    // Stopped voices must go before MakeRoomFor, which counts without looking at the state.
    std::erase_if(_voices, [&](const auto& other) { return other == voice || !other->IsSounding(); });
    if (voice->Kind() == Kind::Effect) MakeRoomFor(*voice->event);

    voice->state = PlaybackState::Playing;
    voice->ranOut = false;
    voice->elapsed = 0;
    // The device hears of a voice before its first Advance, so without a fade-in it must begin at
    // 1 or its first frame would be silent.
    voice->fade = voice->event->fadeIn > 0 ? 0 : 1;
    ++voice->starts;
    if (voice->loops && voice->Kind() != Kind::Music) voice->scene = Static<World>().Active().Id();
    _voices.push_back(voice);
}

// Stops at most one voice, as each start adds one. The event's own limit comes first: with
// maxInstances at 4 and four in the list, the first of them gives way. Otherwise, at 32 effects,
// the oldest that does not loop goes, and a loop only when all of them loop.
void AudioSystem::MakeRoomFor(const SoundEvent& event) {
    const auto isSameEvent = [&](const auto& voice) { return voice->event.get() == &event; };
    const auto isEffect = [](const auto& voice) { return voice->Kind() == Kind::Effect; };
    const auto isPassingEffect = [&](const auto& voice) { return isEffect(voice) && !voice->loops; };

    auto oldest = _voices.end();
    if (std::ranges::count_if(_voices, isSameEvent) >= event.maxInstances) {
        oldest = std::ranges::find_if(_voices, isSameEvent);
    } else if (std::ranges::count_if(_voices, isEffect) >= MaxEffects) {
        oldest = std::ranges::find_if(_voices, isPassingEffect);
        if (oldest == _voices.end()) oldest = std::ranges::find_if(_voices, isEffect);
    }
    // Cut without a fade. The voice stays in the list until the next step or start clears it,
    // which is why other methods check IsSounding.
    if (oldest != _voices.end()) (*oldest)->state = PlaybackState::Stopped;
}

void AudioSystem::Step(float seconds) {
    // The device comes first, so that a sound shorter than the frame is still heard.
    if (_device) UpdateDevice();
    for (const auto& voice : _voices) Advance(*voice, seconds);
    std::erase_if(_voices, [](const auto& voice) { return !voice->IsSounding(); });
}

// Paused voices and those fading out count too.
int AudioSystem::PlayingCount(std::string_view path) const {
    const auto matches = [&](const auto& voice) { return voice->IsSounding() && voice->event->path == path; };
    return static_cast<int>(std::ranges::count_if(_voices, matches));
}

MixSettings AudioSystem::CurrentMix() const {
    MixSettings mix{musicVolume, sfxVolume};
    for (const auto& voice : _voices) {
        if (voice->Kind() != Kind::Snapshot || !voice->IsSounding()) continue;
        const MixSettings& full = voice->event->mix;
        // Snapshots multiply: two at full fade, each with music at 0.5, leave 0.25 of the volume.
        // Of the low-pass filters, the lowest wins.
        mix.music *= Lerp(1.f, full.music, voice->fade);
        mix.sfx *= Lerp(1.f, full.sfx, voice->fade);
        // Moves evenly in pitch rather than in hertz: a snapshot at 200 Hz with a fade of 0.5
        // gives 20000 * 0.01^0.5 = 2000 Hz.
        const float lowPass = MixSettings::FullRange * std::pow(full.lowPass / MixSettings::FullRange, voice->fade);
        mix.lowPass = std::min(mix.lowPass, lowPass);
    }
    return mix;
}

void AudioSystem::UpdateDevice() {
    const MixSettings mix = CurrentMix();
    const Ref<Camera> listener = Camera::Main();

    std::vector<AudioDevice::Playback> playbacks;
    for (const auto& voice : _voices) {
        // A snapshot has no playback of its own; it is heard through the mix alone.
        if (voice->Kind() == Kind::Snapshot || !voice->IsSounding()) continue;
        const SoundEvent& event = *voice->event;
        const bool isMusic = event.kind == Kind::Music;

        AudioDevice::Playback playback{.voice = voice, .volume = voice->fade * (isMusic ? mix.music : mix.sfx)};
        // A beam or an engine must not drone on behind the pause menu.
        playback.paused = voice->paused || (voice->loops && !isMusic && Time::Scale() == 0);
        if (event.spatial && voice->position && listener)
            Place(playback, *voice->position - listener->Owner().Position2D());
        // A bend of 12 with the parameter at 1 doubles the speed. A parameter that was never set
        // is added to the map as 0, which gives a speed of 1.
        if (!event.parameter.empty()) playback.speed = std::exp2(event.bend * parameters[event.parameter] / 12);
        playbacks.push_back(std::move(playback));
    }
    _device->Update(playbacks, mix.lowPass);
}
