/*
 * Flies a missile that bends its heading toward a target a little more each frame. StartBehaviour
 * sets the state of the flight anew, then Update ages, steers, moves and turns the missile. A hit
 * or the end of its lifetime sets off the explosion; after a hit it may fly on to another target,
 * but running out of time ends the flight.
 */
#include "combat/projectiles/projectile_homing.h"

#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/hazards/area_explosion.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/weapons/runtime_weapon.h"

REGISTER_TYPE(ProjectileHoming) {
    BASE(ProjectileBase);
    FIELD(_lifetime);
    FIELD(_isEnemy);
    FIELD(_maxSpeed);
    FIELD(_startSpeedPercentage);
    FIELD(_acceleration);
    FIELD(_angularSpeed);
    FIELD(_angularAcceleration);
    FIELD(_noCorrectionTime);
    FIELD(_graphicsTransform);
    FIELD(_explosion);
}

void ProjectileHoming::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Ref<SceneObject> target,
                                      const RuntimeWeapon& weapon, Vec2 baseDirection,
                                      const ProjectileModifiers* projectileModifiers, bool isPlayer) {
    StartBehaviour(std::move(damageInfo), origin, baseDirection, projectileModifiers, isPlayer);
    _weapon = weapon.Sheet();
    _age = 0;
    _angularSpeedMultiplier = 0;
    // With the default settings and a SpeedNerf of 0.2, the top speed is 8 and the flight starts
    // at 3.2.
    _topSpeed = _maxSpeed - _maxSpeed * _modifiers.SpeedNerf();
    _currentSpeed = _topSpeed * _startSpeedPercentage;
    _velocity = Normalized(baseDirection) * _currentSpeed;
    SetTarget(target);
    TurnGraphics();
}

void ProjectileHoming::SetTarget(Ref<SceneObject> target) {
    _target = target;
    // A target without stats is followed too, just without the check that it is alive.
    _targetStats = target ? target->GetComponent<StatsController>() : nullptr;
}

bool ProjectileHoming::CanHurt(std::string_view layer) const {
    // An enemy's missile can hurt only the Player layer and any other missile only the remaining
    // layers, and then only if the explosion hurts that layer as well.
    return _isEnemy == (layer == "Player") && ExplosionHurts(_explosion, layer);
}

void ProjectileHoming::Update() {
    if (!_started) return;
    _age += Time::Delta();
    UpdateVelocity();
    Owner().SetPosition(Owner().Position2D() + _velocity * Time::Delta());
    TurnGraphics();

    // A ricochet leaves the age as it is, so one lifetime covers the whole chain of hits.
    if (_age < _lifetime) return;
    Explode();
    StopBehaviour();
}

void ProjectileHoming::UpdateVelocity() {
    const float seconds = Time::Delta();
    // This grows from the launch on, even while the missile may not steer yet: at 0.5 per second
    // it has reached about 0.25 when steering begins after half a second, and is full after 2.
    _angularSpeedMultiplier = Clamp01(_angularSpeedMultiplier + seconds * _angularAcceleration);
    _currentSpeed = std::min(_currentSpeed + seconds * _acceleration, _topSpeed);

    if (_target && _age > _noCorrectionTime) {
        // A dead target is let go only once the missile would turn to it; that frame it flies on as it was.
        if (_targetStats && !_targetStats->Alive()) return SetTarget({});
        const Vec2 wanted = Normalized(_target->Position2D() - Owner().Position2D());
        // A blend of two unit vectors is usually shorter than one, so the heading is normalized
        // again before it is used.
        _direction = Lerp(Normalized(_direction), wanted, _angularSpeedMultiplier * _angularSpeed * seconds);
    }
    _velocity = Normalized(_direction) * _currentSpeed;
}

void ProjectileHoming::TurnGraphics() { _graphicsTransform->SetEulerAngles({0, 0, AngleOf(_direction)}); }

void ProjectileHoming::OnTriggerEnter(Collider& other) {
    const auto hurtbox = other.GetComponent<HitCollider>();
    if (!_started || !hurtbox || hurtbox->Stats()->IsEnemy() == _isEnemy) return;
    Explode();
    if (!Ricochet()) StopBehaviour();
}

void ProjectileHoming::Explode() {
    // The missile's own record: a ricochet's decay reaches this blast too, as it lands a step later.
    Instantiate(_explosion, Owner().Position())->GetComponent<AreaExplosion>()->SetData(_weapon, _damageInfo);
}

bool ProjectileHoming::Ricochet() {
    // A missile that has let its target go, or never had one, ends at its first hit.
    if (!_modifiers.IsRicochetShot() || !_target) return false;
    const auto hurtbox = TakeRicochet(Owner().Position2D(), _target);
    if (hurtbox) SetTarget(hurtbox->Parent());
    return static_cast<bool>(hurtbox);
}
