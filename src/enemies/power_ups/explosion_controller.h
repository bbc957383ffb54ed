#pragma once

#include "engine/scene/component.h"

class PowerUpData;
class StatsController;

// Makes an enemy or a destructible blow up when it dies, hurting what stands near.
class ExplosionController : public Component {
public:
    static void Describe(TypeInfo<ExplosionController>& type);

    // Each call listens once more, so with two power-ups a death explodes twice.
    void SetupPowerUp(Ref<PowerUpData> powerUp);
    void Explode();

private:
    void OnDeath();

    Ref<StatsController> _stats;
    Ref<PowerUpData> _powerUpData;
};
