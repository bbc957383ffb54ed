#pragma once

#include "combat/projectiles/projectile_base.h"

class RuntimeWeapon;
class StatsController;
class WeaponSheet;

// A missile. It gathers speed, turns toward its target, flies over walls, and explodes on touching a character of the
// other side or when its time is up. The explosion deals the damage.
class ProjectileHoming : public ProjectileBase {
public:
    static void Describe(TypeInfo<ProjectileHoming>& type);

    using ProjectileBase::StartBehaviour;
    // Without a target it flies straight along `baseDirection`.
    void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Ref<SceneObject> target,
                        const RuntimeWeapon& weapon, Vec2 baseDirection, const ProjectileModifiers* projectileModifiers,
                        bool isPlayer);
    void SetTarget(Ref<SceneObject> target);

    bool CanHurt(std::string_view layer) const override;
    Vec2 Velocity() const { return _velocity; }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateVelocity();
    void TurnGraphics();
    void Explode();
    bool Ricochet();

    float _lifetime = 3;
    bool _isEnemy = false;
    float _maxSpeed = 10;
    float _startSpeedPercentage = 0.4f;
    float _acceleration = 5;
    float _angularSpeed = 5;
    float _angularAcceleration = 0.5f;  // How fast the steering comes to full strength.
    float _noCorrectionTime = 0.5f;     // It flies straight for this long.
    Ref<SceneObject> _graphicsTransform;
    Ref<SceneObject> _explosion;

    Ref<WeaponSheet> _weapon;
    Ref<SceneObject> _target;
    Ref<StatsController> _targetStats;
    Vec2 _velocity{};
    float _age = 0;
    float _topSpeed = 0;
    float _currentSpeed = 0;
    float _angularSpeedMultiplier = 0;
};
