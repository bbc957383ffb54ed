#pragma once

#include <memory>

#include "engine/scene/component.h"

class PowerUpData;
class RuntimeWeapon;
class StatsController;

// Sends a homing rocket along with the player's shots, as often as the power-up's own rate allows.
class RocketPowerUpController : public Component {
public:
    static void Describe(TypeInfo<RocketPowerUpController>& type);

    void SetUp(Ref<PowerUpData> powerUp);
    // Does nothing while the next rocket is not ready. The target may be empty.
    void ShootRockets(Vec2 position, Ref<StatsController> target, std::shared_ptr<RuntimeWeapon> currentWeapon,
                      Vec2 direction);

private:
    void Update() override;

    Ref<SceneObject> _rocketTemplate;
    float _baseDamage = 0;
    float _fireRate = 0;  // Seconds between rockets.
    float _range = 0;
    bool _canShoot = false;
    float _elapsedTime = 0;
};
