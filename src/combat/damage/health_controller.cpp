/*
 * Stores health in two places behind one interface: the player's in the run's shared stats, so
 * that it outlives the component, and everyone else's in the component's own fields.
 */
#include "combat/damage/health_controller.h"

#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/difficulty_data.h"

namespace {
PlayerRuntimeStats& RunStats() { return GlobalStatsManager::PlayerStats(); }
float DifficultyHealthBonus() { return DifficultyData::Instance()->GetDifficulty().HealthBonus(); }
}  // namespace

REGISTER_TYPE(HealthController) {}

REGISTER_TYPE(PlayerHealthController) { BASE(HealthController); }

float PlayerHealthController::CurrentHealth() const { return RunStats().Health; }
float PlayerHealthController::MaxHealth() const { return RunStats().MaxHealth; }
void PlayerHealthController::SetCurrentHealth(float health) { RunStats().Health = health; }
void PlayerHealthController::SetMaxHealth(float health) { RunStats().MaxHealth = health; }
void PlayerHealthController::TakeDamage(float damage) { RunStats().Health -= damage; }
// The lower bound matters too: curing 3 from -5 gives 0, not -2.
void PlayerHealthController::Cure(float amount) { SetCurrentHealth(Clamp(CurrentHealth() + amount, 0, MaxHealth())); }

REGISTER_TYPE(AIHealthController) {
    BASE(HealthController);
    FIELD(_health);
    FIELD(_maxHealth);
}

// Expects a figure without the difficulty bonus. With a bonus of 1.5, 100 is stored as 150, and
// passing that 150 back in would store 225.
void AIHealthController::SetCurrentHealth(float health) { _health = health * DifficultyHealthBonus(); }
void AIHealthController::SetMaxHealth(float health) { _maxHealth = health * DifficultyHealthBonus(); }

void AIHealthController::IncreaseMaxHealth(float bonus) {
    Log::Info("{}: max health from {} to {}", Owner().Name(), _maxHealth, _maxHealth * bonus);
    // Writes the fields directly, so the difficulty bonus is not applied again.
    _health = _maxHealth *= bonus;
}
