/*
 * Limits extra homing rockets to the power-up's own rate, whatever the rate of the shots that ask
 * for them. SetUp copies the figures and readies the first rocket, ShootRockets spends that
 * readiness, and Update counts the wait until it returns.
 */
#include "enemies/power_ups/rocket_power_up_controller.h"

#include "combat/damage/damage_info.h"
#include "combat/damage/stats_controller.h"
#include "combat/projectiles/projectile_homing.h"
#include "combat/projectiles/projectiles_manager.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(RocketPowerUpController) {}

void RocketPowerUpController::SetUp(Ref<PowerUpData> powerUp) {
    _baseDamage = powerUp->Amount();
    // Turns shots per minute into seconds between shots: a rate of 30 gives 2.
    _fireRate = 60 / powerUp->FireRate();
    _range = powerUp->Range();
    _rocketTemplate = powerUp->SpecialProjectile();
    _canShoot = true;
}

void RocketPowerUpController::Update() {
    // Time counts only while waiting, so idle time with a rocket ready saves up no second one.
    if (_canShoot) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _fireRate) return;
    _elapsedTime = 0;
    _canShoot = true;
}

void RocketPowerUpController::ShootRockets(Vec2 position, Ref<StatsController> target,
                                           std::shared_ptr<RuntimeWeapon> currentWeapon, Vec2 direction) {
    if (!_canShoot) return;
    // Spent before the spawn, so a template that yields no homing projectile still costs the full
    // wait.
    _canShoot = false;
    const auto rocket = ProjectilesManager::Instance()->Spawn(_rocketTemplate).As<ProjectileHoming>();
    if (!rocket) return;
    const auto damage =
        std::make_shared<DamageInfo>(_baseDamage, 0, false, false, 1, 0, 0, false, EElement::Metal, 0, _range);
    rocket->StartBehaviour(damage, position, target ? &target->Owner() : nullptr, *currentWeapon, direction, nullptr, true);
}
