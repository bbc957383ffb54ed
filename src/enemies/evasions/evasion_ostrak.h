#pragma once

#include "enemies/evasions/evasion_base.h"
#include "engine/scene/layers.h"

class Animator;
class OstrakEvasionConfig;
class PlayerDamageArea;

// Ostrak's keytar blast. He plants himself for a chord, and its pulses go on after he is free again: each wipes out
// the enemy shots round him, and an armed one also hurts and pushes enemies.
class EvasionOstrak final : public EvasionBase {
public:
    explicit EvasionOstrak(Ref<EvasionController> controller);

private:
    void Perform() override;
    Routine EvasionEnd(Ref<PlayerDamageArea> damageArea);
    Routine DamageOverTime(Ref<PlayerDamageArea> damageArea);
    Routine GrowRepelCircle();

    Ref<OstrakEvasionConfig> _config;
    Ref<Animator> _startParticle;  // The keytar.
    Ref<ParticleSystem> _loopParticle;
    Ref<ParticleSystem> _endParticle;
    LayerMask _hitMask = LayerMask::Of({"RangedProjectiles", "Enemy", "SpecialProjectile"});
};
