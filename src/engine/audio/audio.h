#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"

// Sound events by path, such as "event:/Interface/Click"; docs/sound.md says how they are made. An empty path is
// silent, and an unknown one is logged once. Sound runs on unscaled time, and behaves the same with no audio device.
namespace Audio {
inline constexpr std::string_view MusicBus = "bus:/Music";
inline constexpr std::string_view SfxBus = "bus:/Sfx";

// Plays an event once, even one made to loop: everywhere alike, at a place in the world, or following an object.
void Play(std::string_view path);
void Play(std::string_view path, Vec2 position);
void Play(std::string_view path, Vec3 position);
void Play(std::string_view path, Ref<SceneObject> target);

// A stopped instance of an event or of a snapshot ("snapshot:/Flashback"), which colours the whole mix while it plays.
SoundInstance CreateInstance(std::string_view path);
// Logs nothing.
bool Exists(std::string_view path);

// From 0 to 1; other values are clamped.
float BusVolume(std::string_view bus);
void SetBusVolume(std::string_view bus, float volume);

// A game-wide value, from 0 to 1, that bends the pitch of the loops that name it. It is 0 until it is set.
float Parameter(std::string_view name);
void SetParameter(std::string_view name, float value);

// How many instances of an event are sounding now.
int PlayingCount(std::string_view path);
}  // namespace Audio
