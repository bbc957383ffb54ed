#pragma once

#include "engine/scene/component.h"
#include "progress/weapons/weapon_types.h"

class PowerUpData;
class ProjectileBase;

namespace MessageTypes {
struct OnCreateProjectile;
struct OnFireBeam;
struct OnFireProjectile;
struct OnResetShotCount;
}  // namespace MessageTypes

// Makes every n-th shot of its character a big one, and gives a beam a big phase after each run of ordinary ticks. It
// learns of shots from the messages that the weapons raise.
class BigShotController : public Component {
public:
    static void Describe(TypeInfo<BigShotController>& type);

    // Each call listens once more, so a second power-up makes shots count twice.
    void Setup(Ref<PowerUpData> powerUp);
    bool CanShowBigShot(EWeaponFireMode fireMode) const;

private:
    void CountShot(const MessageTypes::OnFireProjectile& message);
    void OnProjectileCreated(const MessageTypes::OnCreateProjectile& message);
    void OnBeamUpdated(const MessageTypes::OnFireBeam& message);
    void RestartCount(const MessageTypes::OnResetShotCount& message);
    void ModifyOrReset(Ref<ProjectileBase> projectile, EWeaponFireMode fireMode);

    int _currentDurationShot = 0;  // A beam's ticks in its big phase.
    int _currentShot = 0;          // Shots, or a beam's ordinary ticks, since the last big one.
    Ref<PowerUpData> _projectilePowerUp;
    ObjectId _hashCode;
};
