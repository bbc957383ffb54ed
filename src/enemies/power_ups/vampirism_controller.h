#pragma once

#include "engine/scene/component.h"

class CharacterDataController;
class PowerUpData;

// Makes an enemy leave drops of health behind when it dies.
class VampirismController : public Component {
public:
    static void Describe(TypeInfo<VampirismController>& type);

    // Each call listens once more, so with two power-ups a death drops twice.
    void SetupPowerUp(Ref<PowerUpData> powerUp);

private:
    void OnEnemyDead();

    Ref<CharacterDataController> _data;
    Ref<PowerUpData> _powerUpData;
};
