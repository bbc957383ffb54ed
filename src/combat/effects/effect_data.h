#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/sound_path.h"

class SceneObject;

// Something seen and heard at a moment of a fight: a muzzle flash, a hit, a death.
class EffectData : public Asset {
public:
    static void Describe(TypeInfo<EffectData>& type);

    bool Looping() const { return _looping; }
    float Delay() const { return _delay; }
    Ref<SceneObject> VisualEffect() const { return _visualEffect; }
    const SoundPath& SoundEffect() const { return _soundEffect; }
    void SetLooping(bool value) { _looping = value; }
    void SetDelay(float value) { _delay = value; }

private:
    bool _looping = false;
    float _delay = 0;
    Ref<SceneObject> _visualEffect;  // A template with an effect controller on its root.
    SoundPath _soundEffect;
};
