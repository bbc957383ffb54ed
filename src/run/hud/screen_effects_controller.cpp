/*
 * Compares the player's health after each damage event with the figure remembered before it, and
 * plays the damage effect only on a drop. Initialize has to come first, as it finds the stats and
 * hooks up the events.
 */
#include "run/hud/screen_effects_controller.h"

#include "combat/damage/stats_controller.h"
#include "combat/feedback/damage_screen_effect.h"
#include "engine/core/message_router.h"
#include "run/messages.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ScreenEffectsController) { FIELD(_damageEffect); }

void ScreenEffectsController::Initialize(Ref<SceneObject> player) {
    _statsController = player->GetComponent<StatsController>();
    _statsController->OnTakeDamage.AddListener(Bind(this, &ScreenEffectsController::OnTakeDamage));
    // A revive refills the health without a damage event.
    AddHandler(Bind(this, [this](MessageTypes::OnGameRevive) { RememberHealth(); }));
    RememberHealth();
}

void ScreenEffectsController::OnTakeDamage(float) {
    // 40 to 25 flashes, 40 to 40 does not. From 0 nothing more flashes.
    if (_previousHealth > 0 && _statsController->CurrentHealth() < _previousHealth) _damageEffect->Damage();
    RememberHealth();
}

void ScreenEffectsController::RememberHealth() { _previousHealth = _statsController->CurrentHealth(); }
