#include "combat/effects/particle_effect_controller.h"

#include "engine/graphics/particle_system.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

REGISTER_TYPE(ParticleEffectController) {
    BASE(EffectControllerBase);
    FIELD(_soundEffect);
    FIELD(_playSoundOnStart);
    FIELD(_particleSystems);
    METHOD(PlayEffect);
    METHOD(StopEffect);
}

void ParticleEffectController::OnStart() {
    if (_playSoundOnStart) StringSoundExtension::Play(_soundEffect, Ref<SceneObject>(Owner()));
}

void ParticleEffectController::PlayEffect() {
    StringSoundExtension::Play(_soundEffect, Ref<SceneObject>(Owner()));
    for (const auto& particles : _particleSystems) {
        if (!particles) continue;
        particles->SetTime(0);
        particles->Play();
    }
}

void ParticleEffectController::StopEffect() {
    for (const auto& particles : _particleSystems) {
        if (!particles) continue;
        particles->Stop();
        particles->SetTime(0);
    }
    FinishEffect();
}

void ParticleEffectController::FixedUpdate() {
    const auto isAlive = [](const Ref<ParticleSystem>& particles) { return particles && particles->IsAlive(); };
    if (std::ranges::none_of(_particleSystems, isAlive)) FinishEffect();
}
