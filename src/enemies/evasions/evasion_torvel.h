#pragma once

#include "enemies/evasions/evasion_base.h"

// Torvel's dash. Shots pass through him until a moment after it.
class EvasionTorvel final : public EvasionBase {
public:
    explicit EvasionTorvel(Ref<EvasionController> controller);

private:
    void Perform() override;
    Routine EndEvasion();

    float _postEvasionPause = 0.23f;
    Ref<ParticleSystem> _startParticle;
    Ref<ParticleSystem> _loopParticle;
    Ref<ParticleSystem> _endParticle;
};
