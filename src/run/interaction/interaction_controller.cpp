/*
 * Turns trigger contacts into holds, remembering by object which targets are underfoot so that
 * each exit reaches the right one.
 */
#include "run/interaction/interaction_controller.h"

#include "combat/damage/stats_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "run/interaction/interaction_behaviour.h"

REGISTER_TYPE(InteractionController) { FIELD(_ownerStats); }

void InteractionController::OnTriggerEnter(Collider& other) {
    const auto target = other.GetComponent<InteractionBehaviour>();
    // `emplace` reports false for an object already listed, so a repeated entry starts no second
    // hold.
    if (target && _interactions.emplace(other.Owner(), target).second) target->StartInteraction(_ownerStats);
}

void InteractionController::OnTriggerExit(Collider& other) {
    const auto left = _interactions.extract(Ref<SceneObject>(other.Owner()));
    if (left && left.mapped()) left.mapped()->KillInteraction();
}
