#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_instance.h"

// The state behind a SoundInstance. It follows the game's frames, not the audio device, so that a game without a
// device sees exactly the same.
struct Voice {
    std::shared_ptr<const SoundEvent> event;
    bool loops = false;

    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    bool paused = false;
    // Stopped by reaching its end, rather than cut short.
    bool ranOut = false;
    // Tells one playing from the next when it is restarted.
    int starts = 0;
    float elapsed = 0;
    float fade = 1;

    std::optional<Vec2> position;
    Ref<SceneObject> target;
    // What a loop ends with; empty for everything else.
    ObjectId scene;

    bool IsSounding() const { return state != PlaybackState::Stopped; }
    SoundEvent::Kind Kind() const { return event->kind; }
};
