#pragma once

#include <vector>

#include "combat/effects/effect_controller_base.h"
#include "engine/audio/sound_path.h"

class ParticleSystem;

// An effect made of particles. It is over when the last of them is gone: its systems say when each has ended, so a
// crowd of effects costs nothing between their particles' steps.
class ParticleEffectController : public EffectControllerBase {
public:
    static void Describe(TypeInfo<ParticleEffectController>& type);

    void PlayEffect() override;
    // Ends it early.
    void StopEffect();

private:
    void OnCreate() override;
    void OnStart() override;
    void FinishWhenAllEnded();
    Routine FinishNextFrame();

    SoundPath _soundEffect;
    bool _playSoundOnStart = true;  // For one that is spawned rather than played.
    std::vector<Ref<ParticleSystem>> _particleSystems;
    // Those listed, with the systems under them.
    std::vector<Ref<ParticleSystem>> _family;
};
