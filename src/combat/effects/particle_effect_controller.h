#pragma once

#include <vector>

#include "combat/effects/effect_controller_base.h"
#include "engine/audio/sound_path.h"

class ParticleSystem;

// An effect made of particles. It is over when the last of them is gone.
class ParticleEffectController : public EffectControllerBase {
public:
    static void Describe(TypeInfo<ParticleEffectController>& type);

    void PlayEffect() override;
    // Ends it early.
    void StopEffect();

private:
    void OnStart() override;
    void FixedUpdate() override;

    SoundPath _soundEffect;
    bool _playSoundOnStart = true;  // For one that is spawned rather than played.
    std::vector<Ref<ParticleSystem>> _particleSystems;
};
