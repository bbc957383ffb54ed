#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;
struct Voice;

enum class PlaybackState { Stopped, Playing, Stopping };
enum class StopMode { AllowFadeOut, Immediate };

// A handle to one use of a sound event, made by Audio::CreateInstance. Copies name the same instance, and every call
// on an invalid handle does nothing. Dropping the handle does not stop the sound.
//
// Music plays on across scene loads. Any other loop, and a snapshot, stops when the scene in which it was started is
// unloaded or the object that it follows is destroyed.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::shared_ptr<Voice> voice) : _voice(std::move(voice)) {}

    // False for an empty handle, and once the instance is both released and stopped.
    bool IsValid() const;
    PlaybackState State() const;

    // Plays from the beginning, also when it is playing already.
    void Start() const;
    void Stop(StopMode mode = StopMode::AllowFadeOut) const;
    // Gives the instance up. It plays on, and is gone as soon as it has stopped.
    void Release() const;

    void SetPaused(bool paused) const;

    void SetPosition(Vec2 position) const;
    void AttachTo(Ref<SceneObject> target) const;

    bool operator==(const SoundInstance&) const = default;

private:
    std::shared_ptr<Voice> _voice;
};
