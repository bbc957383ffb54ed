#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

// Destroys its object when the particles are gone. It is for effects that are spawned, not pooled.
class ParticleKiller : public Component {
public:
    static void Describe(TypeInfo<ParticleKiller>& type);

private:
    void Update() override;

    Ref<ParticleSystem> _particle;
};
