/*
 * Sets a speed multiplier on characters that enter the trigger and puts it back to 1 when they
 * leave or the mud is destroyed. The list of affected characters links these steps: only those
 * whose speed was really set are on it, and only they are restored.
 */
#include "combat/hazards/mud_controller.h"

#include "combat/characters/character_movement_controller.h"
#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "enemies/ai/ai_entity.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/audio/sound.h"

namespace {

// Empty unless the collider is a hurtbox. Exits are also told while the scene is being taken down.
Ref<SceneObject> VictimOf(Collider& other) {
    const auto system = CollisionSystem::Instance();
    const auto hurtbox = system ? system->GetHitCollider(other) : nullptr;
    return hurtbox && hurtbox->Stats() ? &hurtbox->Stats()->Owner() : nullptr;
}

}  // namespace

REGISTER_TYPE(MudController) {
    FIELD(speedMultiplier);
    FIELD(_onEnterSound);
}

bool MudController::SetSpeedOf(SceneObject& character, float multiplier) {
    // A movement controller takes precedence, and the AI is then left untouched.
    if (const auto movement = character.GetComponent<CharacterMovementController>()) {
        movement->SetSpeedMultiplier(multiplier);
        return true;
    }
    const auto entity = character.GetComponent<AIEntity>();
    if (entity) entity->SetSpeedMultiplier(multiplier);
    return static_cast<bool>(entity);
}

void MudController::OnTriggerEnter(Collider& other) {
    const auto victim = VictimOf(other);
    if (!victim) return;
    // A victim that nothing moves is not listed, though the sound below still plays for it.
    if (SetSpeedOf(*victim, speedMultiplier)) _affected.push_back(victim);
    StringSoundExtension::Play(_onEnterSound, Owner().Position());
}

void MudController::OnTriggerExit(Collider& other) {
    const auto victim = VictimOf(other);
    // This removes every entry of the victim. One listed twice, through two colliders, gets its
    // speed back at the first exit, and the second finds nothing to do.
    if (victim && std::erase(_affected, victim) > 0) SetSpeedOf(*victim, 1);
}

// Those still inside may get no exit once the mud is gone, and would stay slow. Victims that no
// longer exist are passed over.
void MudController::OnDestroy() {
    for (const auto& victim : _affected) {
        if (victim) SetSpeedOf(*victim, 1);
    }
}
