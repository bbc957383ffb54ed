#pragma once

#include "engine/scene/component.h"

class DamageScreenEffect;
class StatsController;

// Flashes the screen whenever the player really loses health: not for a heal, nor for a hit that took nothing.
class ScreenEffectsController : public Component {
public:
    static void Describe(TypeInfo<ScreenEffectsController>& type);

    void Initialize(Ref<SceneObject> player);

private:
    void OnTakeDamage(float amount);
    void RememberHealth();

    Ref<DamageScreenEffect> _damageEffect;

    Ref<StatsController> _statsController;
    float _previousHealth = 0;
};
