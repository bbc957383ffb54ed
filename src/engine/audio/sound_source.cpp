/*
 * Plays the component's event at its owner and keeps a handle only for a loop, so that Stop and
 * disabling end the loop and leave one-shots alone.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(SoundSource) {
    FIELD_AS("event", _event);
    FIELD_AS("playOnEnable", _playOnEnable);
    METHOD(Play);
    METHOD(Stop);
    METHOD(PlayOnce);
}

void SoundSource::Play() {
    const auto event = Static<SoundBank>().Find(_event);
    if (!event || !event->loops) return PlayOnce(_event);

    if (!_loop.IsValid()) _loop = Audio::CreateInstance(_event);
    _loop.AttachTo(Owner());
    // A loop that is already playing is not restarted by a second Play, but one that is fading out
    // begins again.
    if (_loop.State() != PlaybackState::Playing) _loop.Start();
}

void SoundSource::Stop() { _loop.Stop(); }

void SoundSource::PlayOnce(SoundPath path) { Audio::Play(path, Owner()); }

void SoundSource::OnEnable() {
    if (_playOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }
