/*
 * Copies the agent's speed to the animator each frame, as 0 when stopped; off the mesh, the
 * animator keeps its last value.
 */
#include "enemies/ai/enemy_movement_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(EnemyMovementController) {
    FIELD(_navigationAgent);
    FIELD(_animator);
}

void EnemyMovementController::Update() {
    if (!_navigationAgent->IsOnMesh()) return;
    _animator->SetFloat("Speed", _navigationAgent->IsStopped() ? 0 : Length(_navigationAgent->Velocity()));
}
