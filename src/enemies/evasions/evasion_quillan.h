#pragma once

#include "enemies/evasions/evasion_base.h"

// Quillan's dash, blade first. Nothing harms her on the way, and every enemy that she touches is hurt once.
class EvasionQuillan final : public EvasionBase {
public:
    explicit EvasionQuillan(Ref<EvasionController> controller);

private:
    void Perform() override;
    Routine EndEvasion(Ref<SceneObject> damageArea);

    float _damage = 800;
    float _postEvasionPause = 0.23f;
    Ref<ParticleSystem> _startParticle;
    Ref<ParticleSystem> _loopParticle;
    Ref<ParticleSystem> _endParticle;
    Vec3 _endParticleOffset{0.4f, 0, 0};
};
