/*
 * Copies a sprite and its facing to a particle system ten times a second, for as long as the
 * component's routine runs.
 */
#include "combat/effects/aura_particle_controller.h"

#include "combat/characters/body_parts.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"

namespace {
constexpr float UpdateRate = 0.1f;
}

REGISTER_TYPE(AuraParticleController) {
    FIELD(_spriteRenderer);
    FIELD(_particles);
    FIELD(_flip);
}

void AuraParticleController::OnStart() { StartRoutine(CopySprite()); }

Routine AuraParticleController::CopySprite() {
    for (;;) {
        co_await Seconds(UpdateRate);
        // Tested on each round, so the renderer may be set after the start.
        if (!_spriteRenderer) continue;
        _particles->SetSprite(_spriteRenderer->GetSprite());
        // With a zero x the particles are never mirrored.
        _particles->SetFlipX(_flip.x != 0 && BodyParts::IsMirrored(*_spriteRenderer));
    }
}
