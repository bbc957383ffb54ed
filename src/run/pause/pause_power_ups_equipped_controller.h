#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class RuntimePowerUp;

// One slot in the pause menu's list of power-ups.
class PausePowerUpEquiped : public Component {
public:
    static void Describe(TypeInfo<PausePowerUpEquiped>& type);

    void Setup(const RuntimePowerUp& powerUp);

private:
    Ref<Image> _icon;
};

// Lists the player's power-ups in the order in which they were taken, anew each time it is shown.
class PausePowerUpsEquippedController : public Component {
public:
    static void Describe(TypeInfo<PausePowerUpsEquippedController>& type);

    void Setup();

private:
    void OnEnable() override { Setup(); }

    std::vector<Ref<PausePowerUpEquiped>> _equippedPowerUps;
};
