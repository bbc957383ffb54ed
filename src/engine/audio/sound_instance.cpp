/*
 * Passes the calls of a handle on to the voice that its copies share. Only Start goes through the
 * AudioSystem; the other calls set fields that the next audio step reads.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/audio_system.h"
#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"

// An instance that was not released stays valid after it stops, so that it can be started again.
bool SoundInstance::IsValid() const { return _voice && (!_voice->released || _voice->IsSounding()); }

PlaybackState SoundInstance::State() const { return _voice ? _voice->state : PlaybackState::Stopped; }

void SoundInstance::Start() const {
    if (IsValid()) Static<AudioSystem>().Start(_voice);
}

void SoundInstance::Stop(StopMode mode) const {
    // An empty handle reports Stopped, so it returns here too and the voice below is never null.
    if (State() == PlaybackState::Stopped) return;
    // A paused voice would never get to the end of a fade.
    const bool fades = mode == StopMode::AllowFadeOut && !_voice->paused;
    _voice->state = fades ? PlaybackState::Stopping : PlaybackState::Stopped;
}

void SoundInstance::Release() const {
    if (_voice) _voice->released = true;
}

void SoundInstance::SetPaused(bool paused) const {
    if (_voice) _voice->paused = paused;
}

void SoundInstance::SetPosition(Vec2 position) const {
    if (!_voice) return;
    _voice->position = position;
    // Otherwise the next step would overwrite the position with the target's.
    _voice->target = nullptr;
}

void SoundInstance::AttachTo(Ref<SceneObject> target) const {
    if (!_voice || !target) return;
    // Set now, because the device is told of the voice before Advance first follows the target.
    _voice->position = target->Position2D();
    _voice->target = target;
}
