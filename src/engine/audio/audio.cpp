/*
 * Turns sound paths into playing sounds: Create looks up the event in the SoundBank and wraps it
 * in a Voice behind a SoundInstance. The Play functions start and release that instance at once,
 * while CreateInstance leaves both to the caller. Bus volumes and parameters are kept in the
 * shared AudioSystem.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace {

enum class Looping { AsMade, Never };

SoundInstance Create(std::string_view path, Looping looping) {
    // StartOneShot and Play use the result unchecked, so an empty SoundInstance has to bear their
    // calls.
    if (path.empty()) return {};
    const auto event = Static<SoundBank>().Find(path);
    if (!event) {
        Log::ErrorOnce(fmt::format("There is no sound event \"{}\"", path));
        return {};
    }
    auto voice = std::make_shared<Voice>();
    voice->event = event;
    // Play hands no instance back, so its caller could not stop a loop.
    voice->loops = event->loops && looping == Looping::AsMade;
    return SoundInstance(std::move(voice));
}

SoundInstance StartOneShot(std::string_view path) {
    const SoundInstance instance = Create(path, Looping::Never);
    instance.Start();
    // Released but still returned, so that Play can place it or attach it to an object.
    instance.Release();
    return instance;
}

// Volumes come from stored settings, which may hold anything.
float ToUnitRange(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

// Gives a pointer so that reading and setting share one lookup. For an unknown bus, reading gives
// 0 and setting does nothing.
float* FindBus(std::string_view bus) {
    if (bus == Audio::MusicBus) return &Static<AudioSystem>().musicVolume;
    if (bus == Audio::SfxBus) return &Static<AudioSystem>().sfxVolume;
    Log::ErrorOnce(fmt::format("There is no audio bus \"{}\"", bus));
    return nullptr;
}

}  // namespace

void Audio::Play(std::string_view path) { StartOneShot(path); }

void Audio::Play(std::string_view path, Vec2 position) { StartOneShot(path).SetPosition(position); }

void Audio::Play(std::string_view path, Vec3 position) { Play(path, ToVec2(position)); }

void Audio::Play(std::string_view path, Ref<SceneObject> target) { StartOneShot(path).AttachTo(target); }

SoundInstance Audio::CreateInstance(std::string_view path) { return Create(path, Looping::AsMade); }

bool Audio::Exists(std::string_view path) { return Static<SoundBank>().Find(path) != nullptr; }

float Audio::BusVolume(std::string_view bus) {
    const float* volume = FindBus(bus);
    return volume ? *volume : 0;
}

void Audio::SetBusVolume(std::string_view bus, float volume) {
    // 1.7 is stored as 1, and -0.5 or NaN as 0, since neither is greater than 0.
    if (float* stored = FindBus(bus)) *stored = ToUnitRange(volume);
}

float Audio::Parameter(std::string_view name) { return Static<AudioSystem>().parameters[std::string(name)]; }

void Audio::SetParameter(std::string_view name, float value) {
    Static<AudioSystem>().parameters[std::string(name)] = ToUnitRange(value);
}

int Audio::PlayingCount(std::string_view path) { return Static<AudioSystem>().PlayingCount(path); }
