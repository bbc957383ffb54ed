/*
 * Keeps two counters and decides from them whether a projectile is made big or reset. Fired shots
 * raise _currentShot; beam messages raise first that and then _currentDurationShot. The creation
 * and beam handlers pass their projectiles to ModifyOrReset. Each handler first compares the
 * message's hash with the owner's id and ignores those that differ.
 */
#include "enemies/power_ups/big_shot_controller.h"

#include "combat/projectiles/projectile_beam.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "run/messages.h"

REGISTER_TYPE(BigShotController) {}

void BigShotController::Setup(Ref<PowerUpData> powerUp) {
    _hashCode = Owner().Id();
    _currentShot = 0;
    _currentDurationShot = 0;
    _projectilePowerUp = powerUp;
    AddHandler(Bind(this, &BigShotController::CountShot));
    AddHandler(Bind(this, &BigShotController::OnProjectileCreated));
    AddHandler(Bind(this, &BigShotController::OnBeamUpdated));
    AddHandler(Bind(this, &BigShotController::RestartCount));
}

// Needs Setup first, since the thresholds come from the power-up.
bool BigShotController::CanShowBigShot(EWeaponFireMode fireMode) const {
    const ProjectileVisual& visual = _projectilePowerUp->GetProjectileVisualByFireMode(fireMode);
    if (fireMode != EWeaponFireMode::Beam) return _currentShot >= visual.ShotCount();
    return _currentDurationShot > 0 && _currentDurationShot < visual.ExtraDamageShotDuration();
}

void BigShotController::CountShot(const MessageTypes::OnFireProjectile& message) {
    if (message.hash != _hashCode) return;
    const int shotCount = _projectilePowerUp->GetProjectileVisualByFireMode(message.fireMode).ShotCount();
    // With a ShotCount of 3 the counter runs 1, 2, 3, 1; projectiles created while it stands at 3
    // are big.
    _currentShot = _currentShot < shotCount ? _currentShot + 1 : 1;
}

void BigShotController::OnProjectileCreated(const MessageTypes::OnCreateProjectile& message) {
    if (message.hash == _hashCode) ModifyOrReset(message.projectile, message.fireMode);
}

void BigShotController::OnBeamUpdated(const MessageTypes::OnFireBeam& message) {
    if (message.hash != _hashCode) return;
    const ProjectileVisual& visual = _projectilePowerUp->GetProjectileVisualByFireMode(EWeaponFireMode::Beam);
    // With a ShotCount of 2 and a duration of 4, messages 1 and 2 end here, 3 to 5 make the beams
    // big, 6 and 7 reset them, and 8 begins the next run.
    if (_currentShot < visual.ShotCount()) {
        ++_currentShot;
        return;
    }
    if (_currentDurationShot < visual.ExtraDamageShotDuration()) {
        ++_currentDurationShot;
    } else {
        _currentShot = 0;
        _currentDurationShot = 0;
    }
    for (const Ref<ProjectileBase>& beam : message.currentBeams) ModifyOrReset(beam, message.fireMode);
}

// For a beam the ordinary ticks stay counted; only the big phase starts over.
void BigShotController::RestartCount(const MessageTypes::OnResetShotCount& message) {
    if (message.hash != _hashCode) return;
    (message.fireMode == EWeaponFireMode::Beam ? _currentDurationShot : _currentShot) = 0;
}

void BigShotController::ModifyOrReset(Ref<ProjectileBase> projectile, EWeaponFireMode fireMode) {
    // Ordinary shots are reset too, so that one that was big before does not stay so.
    if (!CanShowBigShot(fireMode)) return projectile->ResetProjectile();
    if (fireMode == EWeaponFireMode::Beam) {
        projectile.As<ProjectileBeam>()->PlayBigShot();
    } else {
        projectile->ModifyProjectileScale(_projectilePowerUp->GetProjectileVisualByFireMode(fireMode).SizeModifier());
    }
    projectile->ApplyDamageBonus(_projectilePowerUp->MultiplyDamage(), _projectilePowerUp->Amount());
}
