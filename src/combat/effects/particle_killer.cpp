/*
 * Destroys its owner on the first update that finds the particle system missing or dead.
 */
#include "combat/effects/particle_killer.h"

#include "engine/graphics/particle_system.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ParticleKiller) { FIELD(_particle); }

void ParticleKiller::Update() {
    if (!_particle || !_particle->IsAlive()) Destroy(&Owner());
}
