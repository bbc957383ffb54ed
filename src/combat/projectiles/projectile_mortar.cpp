/*
 * Moves a shell from its origin to a fixed end point in a set time and sets off an explosion
 * there. Place works out the whole pose from the elapsed fraction alone, so StartBehaviour and
 * Update share it.
 */
#include "combat/projectiles/projectile_mortar.h"

#include "combat/hazards/area_explosion.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "progress/weapons/runtime_weapon.h"

REGISTER_TYPE(ProjectileMortar) {
    BASE(ProjectileBase);
    FIELD(_travelTime);
    FIELD(_graphicsTransform);
    FIELD(_jumpPower);
    FIELD(_explosion);
    FIELD(_landingMark);
}

void ProjectileMortar::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 endPoint,
                                      const RuntimeWeapon& weapon, bool isPlayer, float speedReduction) {
    StartBehaviour(std::move(damageInfo), origin, endPoint - origin, nullptr, isPlayer);
    _weapon = weapon.Sheet();
    _collider2D = GetComponent<CircleCollider>();
    _startPosition = origin;
    _targetPosition = endPoint;
    _lifetime = 0;
    _finalTravelTime = (speedReduction + 1) * _travelTime;
    // Needs the collider and both points set above. It also clears the arc left from an earlier
    // flight before the first Update.
    Place(0);
}

void ProjectileMortar::Update() {
    if (!_started) return;
    _lifetime += Time::Delta();
    // The clamp makes the last step end exactly on the end point, where Land puts the explosion.
    Place(Clamp01(_lifetime / _finalTravelTime));
    if (_lifetime >= _finalTravelTime) Land();
}

void ProjectileMortar::Place(float lifePercentage) {
    // A parabola that is 0 at both ends: with a _jumpPower of 1 it is 0.75 high at a quarter of
    // the way and 1 at the middle.
    const Vec2 arc(0, 4 * _jumpPower * lifePercentage * (1 - lifePercentage));
    Owner().SetPosition(Lerp(_startPosition, _targetPosition, lifePercentage));
    _graphicsTransform->SetLocalPosition(arc);
    _collider2D->SetOffset(arc);
    // Moving the shell carries its child along, so the mark is put back after each move.
    if (_landingMark) _landingMark->SetPosition(_targetPosition);
}

void ProjectileMortar::Land() {
    Instantiate(_explosion, Owner().Position())->GetComponent<AreaExplosion>()->SetData(_weapon, _damageInfo);
    StopBehaviour();
}
