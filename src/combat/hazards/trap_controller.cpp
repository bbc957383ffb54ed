/*
 * Catches one character, pins it by setting its speed to 0, and sets the speed to 1 again after
 * the duration, or sooner if the trap is disabled.
 */
#include "combat/hazards/trap_controller.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/hazards/mud_controller.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(TrapController) {
    FIELD(damage);
    FIELD(duration);
    FIELD(activatedSprite);
    FIELD(_sound);
    FIELD(_hitParticle);
}

void TrapController::OnTriggerEnter(Collider& other) {
    if (used) return;
    const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(other);
    // An invulnerable character does not spring the trap. It stays armed, but that character must
    // enter anew to be caught.
    if (!hurtbox || !hurtbox->Data() || !hurtbox->Stats()->Invulnerable.Free()) return;

    used = true;
    _victim = hurtbox->Stats()->Owner();
    Owner().SetPosition(_victim->Position2D());
    if (_hitParticle) _hitParticle->Play();
    MudController::SetSpeedOf(*_victim, 0);
    hurtbox->Stats()->TakeHazardDamage(damage, _sound);
    GetComponent<SpriteRenderer>()->SetSprite(activatedSprite);
    StartRoutine(Hold());
}

Routine TrapController::Hold() {
    co_await Seconds(duration);
    LetGo();
    Destroy(&Owner());
}

void TrapController::LetGo() {
    // Emptying _victim first makes a second call do nothing, as when Hold has let go and the trap
    // is disabled afterwards.
    if (const auto victim = std::exchange(_victim, {})) MudController::SetSpeedOf(*victim, 1);
}
