#pragma once

#include "combat/projectiles/projectile_base.h"

class CircleCollider;
class RuntimeWeapon;
class WeaponSheet;

// A lobbed shell. It travels straight to its end point while its picture arcs over whatever is in the way, and
// explodes on landing. The explosion deals the damage.
class ProjectileMortar : public ProjectileBase {
public:
    static void Describe(TypeInfo<ProjectileMortar>& type);

    using ProjectileBase::StartBehaviour;
    // A `speedReduction` of 0.5 makes the flight half as long again.
    void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 endPoint, const RuntimeWeapon& weapon,
                        bool isPlayer, float speedReduction);
    bool CanHurt(std::string_view layer) const override { return ExplosionHurts(_explosion, layer); }

    Vec2 LandingPoint() const { return _targetPosition; }

private:
    void Update() override;
    void Place(float lifePercentage);
    void Land();

    float _travelTime = 1;
    Ref<SceneObject> _graphicsTransform;
    float _jumpPower = 1;  // The height of the arc.
    Ref<SceneObject> _explosion;
    Ref<SceneObject> _landingMark;  // A child that stays on the end point, to warn whoever stands there. Optional.

    Ref<WeaponSheet> _weapon;
    Ref<CircleCollider> _collider2D;
    Vec2 _startPosition{};
    Vec2 _targetPosition{};
    float _lifetime = 0;
    float _finalTravelTime = 0;
};
