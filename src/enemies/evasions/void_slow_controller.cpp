/*
 * Filters what reaches the mud: entries and exits of the player's side are dropped, and the rest
 * goes on to MudController.
 */
#include "enemies/evasions/void_slow_controller.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(VoidSlowController) { BASE(MudController); }

namespace {

bool IsOnPlayerSide(Collider& collider) {
    // Without a hit collider the side cannot be told, so such a collider counts as not the
    // player's and is passed on to the mud.
    const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(collider);
    return hurtbox && !hurtbox->Stats()->IsEnemy();
}

}  // namespace

void VoidSlowController::Setup(float speedMult) { speedMultiplier = speedMult; }

void VoidSlowController::OnTriggerEnter(Collider& other) {
    if (!IsOnPlayerSide(other)) MudController::OnTriggerEnter(other);
}

void VoidSlowController::OnTriggerExit(Collider& other) {
    if (!IsOnPlayerSide(other)) MudController::OnTriggerExit(other);
}
