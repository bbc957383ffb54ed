#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

class CharacterDataController;
class PowerUpData;

// An emergency shield comes on after a hit, an unstable one by itself at a steady pace.
NAMED_ENUM(ShieldType, Emergency, Unstable);

// One shield that the player has taken.
struct ShieldPowerUp {
    // A new roll at every call.
    bool ShouldActivate() const;

    ShieldType Type = ShieldType::Emergency;
    bool EffectActive = false;
    float ActivationChance = 0;
    float AmountTime = 0;     // Seconds of invincibility.
    float Duration = 0;       // An unstable shield's rest.
    Ref<SceneObject> Effect;  // Hidden while idle.
};

// The player's shields. Only the first of each kind ever runs; later ones add nothing but their looks.
class InvincibilityController : public Component {
public:
    static void Describe(TypeInfo<InvincibilityController>& type);

    void SetInvincibilityMode(Ref<PowerUpData> powerUp);
    bool HasShieldActive() const;

private:
    void Update() override;
    void OnDisable() override;

    void InformTakenDamage(float amount);
    // The first shield of a kind, unless it is running; else null.
    const ShieldPowerUp* IdleShield(ShieldType kind) const;
    Routine Invincibility(ShieldType kind, float seconds);
    void SetRunning(ShieldType kind, bool running);

    Ref<CharacterDataController> _data;
    float _timeLeft = 0;  // Until the next unstable shield.
    std::vector<ShieldPowerUp> _shieldPowerUps;
};
