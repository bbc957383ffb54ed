/*
 * Switches the damage block and the animation together whenever the AI enters patrol or attack.
 */
#include "enemies/ai/turret_controller.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/ai/ai_entity.h"
#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(TurretController) {
    FIELD(_animator);
    FIELD(_aiEntity);
    FIELD(_data);
}

void TurretController::OnStart() {
    _aiEntity->OnEnterPatrol().AddListener(Bind(this, [this](Ref<SceneObject>) { Hide(); }));
    _aiEntity->OnEnterSeekAndDestroy().AddListener(Bind(this, [this](Ref<SceneObject>) { Peek(); }));
}

// The wait does not hold off the AI's events: a patrol entered meanwhile hides the turret early,
// and Hide still runs at the end, whatever the state.
Routine TurretController::VulnerableState(float time) {
    Peek();
    co_await Seconds(time);
    Hide();
}

void TurretController::Hide() {
    _data->CanTakeDamage.BlockButDoNotIncrease(this);
    _animator->SetFloat("Speed", 1);
}

void TurretController::Peek() {
    _data->CanTakeDamage.Release(this);
    _animator->SetFloat("Speed", 0);
}
