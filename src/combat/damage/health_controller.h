#pragma once

#include "engine/scene/component.h"

// Where a damageable's health is kept, so that its stats can treat the player, enemies and crates alike. This base
// keeps none: any hit kills it.
class HealthController : public Component {
public:
    static void Describe(TypeInfo<HealthController>& type);

    virtual float CurrentHealth() const { return 0; }
    virtual float MaxHealth() const { return 0; }
    virtual void SetCurrentHealth(float /*health*/) {}
    virtual void SetMaxHealth(float /*health*/) {}
    // Health may fall below 0.
    virtual void TakeDamage(float /*damage*/) {}
    virtual void Cure(float /*amount*/) {}
    virtual float HealthPercentage() const { return 1; }
};

// The player's health, which belongs to the run and not to the scene object.
class PlayerHealthController : public HealthController {
public:
    static void Describe(TypeInfo<PlayerHealthController>& type);

    float CurrentHealth() const override;
    float MaxHealth() const override;
    void SetCurrentHealth(float health) override;
    void SetMaxHealth(float health) override;
    void TakeDamage(float damage) override;
    // Never beyond the maximum.
    void Cure(float amount) override;
    float HealthPercentage() const override { return CurrentHealth() / MaxHealth(); }
};

// Everyone else's health. Whatever is set is multiplied by the difficulty's health bonus.
class AIHealthController : public HealthController {
public:
    static void Describe(TypeInfo<AIHealthController>& type);

    float CurrentHealth() const override { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    void SetCurrentHealth(float health) override;
    void SetMaxHealth(float health) override;
    void TakeDamage(float damage) override { _health -= damage; }
    void Cure(float amount) override { _health += amount; }
    float HealthPercentage() const override { return _health / _maxHealth; }

    // Multiplies the maximum, and fills up to it.
    void IncreaseMaxHealth(float bonus);

private:
    float _health = 0;
    float _maxHealth = 0;
};
