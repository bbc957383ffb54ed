/*
 * Plays a set of particle systems as one effect, which is over when the last of them has ended.
 * Two lists are kept: the listed systems are started and stopped, while the family, which adds
 * those among their children, is watched for the end.
 */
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

void ParticleEffectController::OnCreate() {
    for (const auto& listed : _particleSystems) {
        if (!listed) continue;
        for (const auto& system : listed->Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
            // A system can be both listed and the child of another. It is added once, so that it
            // gets one listener.
            if (std::ranges::find(_family, system) == _family.end()) _family.push_back(system);
        }
    }
    for (const auto& system : _family) system->onEnded.AddListener(Bind(this, [this] { FinishWhenAllEnded(); }));
}

void ParticleEffectController::OnStart() {
    if (_playSoundOnStart) StringSoundExtension::Play(_soundEffect, Ref<SceneObject>(Owner()));
}

void ParticleEffectController::PlayEffect() {
    StringSoundExtension::Play(_soundEffect, Ref<SceneObject>(Owner()));
    for (const auto& particles : _particleSystems) {
        if (!particles) continue;
        // Rewound, since a pooled object may have been played before.
        particles->SetTime(0);
        particles->Play();
    }
    // One of sound alone has nothing to wait for, and is over as soon as it has been placed and heard.
    if (_family.empty()) StartRoutine(FinishNextFrame());
}

Routine ParticleEffectController::FinishNextFrame() {
    co_await NextFrame();
    FinishEffect();
}

void ParticleEffectController::StopEffect() {
    for (const auto& particles : _particleSystems) {
        if (!particles) continue;
        particles->Stop();
        particles->SetTime(0);
    }
    // Finishes at once, without waiting for the systems. A second finish is harmless, as the
    // manager ignores an effect that is no longer in use.
    FinishEffect();
}

// Runs whenever one system ends: of three, the first two to end change nothing. Once the object is
// back in its pool it is inactive, so a late end does not finish it again.
void ParticleEffectController::FinishWhenAllEnded() {
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system && system->IsAliveItself(); };
    if (IsActiveAndEnabled() && std::ranges::none_of(_family, isAlive)) FinishEffect();
}
