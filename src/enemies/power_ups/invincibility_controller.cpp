/*
 * Makes the character invincible for a set time. SetInvincibilityMode adds an entry for each
 * shield taken; the damage event starts emergency shields and Update starts unstable ones. Both go
 * through IdleShield, which refuses a kind that is running, and then the Invincibility routine,
 * whose calls to SetRunning keep the damage hold, the flag and the effects in step.
 */
#include "enemies/power_ups/invincibility_controller.h"

#include <algorithm>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(InvincibilityController) {}

namespace {

const char* KeyOf(ShieldType kind) { return kind == ShieldType::Emergency ? "EmergencyShields" : "UnstableShields"; }

}  // namespace

// A chance of 1 or more skips the roll; 0.25 passes when the roll is at most 0.25.
bool ShieldPowerUp::ShouldActivate() const { return ActivationChance >= 1 || Random::Value() <= ActivationChance; }

void InvincibilityController::SetInvincibilityMode(Ref<PowerUpData> powerUp) {
    _data = GetComponent<CharacterDataController>();
    const ShieldType kind = powerUp->Duration() > 0 ? ShieldType::Unstable : ShieldType::Emergency;
    if (kind == ShieldType::Emergency) {
        const auto listener = Bind(this, &InvincibilityController::InformTakenDamage);
        // Removed before it is added, so that a second emergency shield leaves one subscription
        // rather than two.
        _data->Stats()->OnTakeDamage.RemoveListener(listener);
        _data->Stats()->OnTakeDamage.AddListener(listener);
    }
    Log::Info("{} Shields ativado", EnumName(kind));

    const Ref<SceneObject> effect = Instantiate(powerUp->GetEffectData()->VisualEffect(), Owner());
    effect->SetName(fmt::format("VFX_{}", EnumName(kind)));
    effect->SetLocalPosition(Vec3(0));
    effect->SetActive(false);
    _shieldPowerUps.push_back({.Type = kind,
                               .ActivationChance = powerUp->Chance(),
                               .AmountTime = powerUp->Amount(),
                               .Duration = powerUp->Duration(),
                               .Effect = effect});
}

bool InvincibilityController::HasShieldActive() const {
    return std::ranges::any_of(_shieldPowerUps, &ShieldPowerUp::EffectActive);
}

void InvincibilityController::Update() {
    const ShieldPowerUp* shield = IdleShield(ShieldType::Unstable);
    // The test for a shield comes first because _data is unset until the first one is taken.
    if (!shield || !_data->Stats()->Alive() || !shield->ShouldActivate()) return;
    _timeLeft -= Time::Delta();
    if (_timeLeft > 0) return;
    // The countdown stands still while the shield runs, as IdleShield then gives null. With a
    // chance of 1, a Duration of 10 and an AmountTime of 3, shields start about 13 seconds apart.
    _timeLeft = shield->Duration;
    StartRoutine(Invincibility(ShieldType::Unstable, shield->AmountTime));
}

// Deactivating the character ends the routines that would have let go of the holds.
void InvincibilityController::OnDisable() {
    StopAllRoutines();
    for (const ShieldPowerUp& shield : _shieldPowerUps) {
        if (shield.EffectActive) SetRunning(shield.Type, false);
    }
}

// A blow that kills starts no shield.
void InvincibilityController::InformTakenDamage(float amount) {
    if (amount <= 0 || !_data->Stats()->Alive()) return;
    const ShieldPowerUp* shield = IdleShield(ShieldType::Emergency);
    if (shield && shield->ShouldActivate()) StartRoutine(Invincibility(ShieldType::Emergency, shield->AmountTime));
}

const ShieldPowerUp* InvincibilityController::IdleShield(ShieldType kind) const {
    const auto first = std::ranges::find(_shieldPowerUps, kind, &ShieldPowerUp::Type);
    return first == _shieldPowerUps.end() || first->EffectActive ? nullptr : &*first;
}

// The seconds come by value, so the routine holds no pointer into the list, which may move when
// another shield is added during the wait.
Routine InvincibilityController::Invincibility(ShieldType kind, float seconds) {
    SetRunning(kind, true);
    Log::Info("{} Invincible start", KeyOf(kind));
    co_await Seconds(seconds);
    Log::Info("{} End Invincible", KeyOf(kind));
    SetRunning(kind, false);
}

void InvincibilityController::SetRunning(ShieldType kind, bool running) {
    _data->CanTakeDamage.Interact(KeyOf(kind), running);
    // The search result is used unchecked, so an entry of this kind must exist; only the first one
    // carries the flag.
    std::ranges::find(_shieldPowerUps, kind, &ShieldPowerUp::Type)->EffectActive = running;
    for (const ShieldPowerUp& shield : _shieldPowerUps) {
        if (shield.Effect) shield.Effect->SetActive(running && shield.Type == kind);
    }
}
