/*
 * Casts a circle along the beam in every frame, draws the beam to match, and damages what the cast
 * found whenever the tick timer runs out. Cast fills _currentTargets and _endPoint, which Stretch,
 * the hit effect and DamageTargets then read, so it has to run before them. The beam destroys
 * itself when it stops.
 */
#include "combat/projectiles/projectile_beam.h"

#include <array>

#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_controller_base.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"

namespace {
constexpr size_t MaxHits = 50;
constexpr float FirstTickDelay = 0.25f;
// How long a beam that nothing stops is drawn.
constexpr float EndlessLength = 100;
}  // namespace

REGISTER_TYPE(ProjectileBeam) {
    BASE(ProjectileBase);
    FIELD(_beamSprite);
    FIELD(_beamHitEffect);
    FIELD(_beamRadius);
    FIELD(_bigShotVFX);
    FIELD(_stopOnHit);
}

void ProjectileBeam::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2, Vec2 direction,
                                    const ProjectileModifiers* projectileModifiers, bool isPlayer) {
    _direction = direction;
    Arm(std::move(damageInfo), projectileModifiers, isPlayer);
    _untilTick = FirstTickDelay;
    // Done at once, so that the beam has its length and angle before its first Update.
    Cast();
    Stretch();
}

void ProjectileBeam::StopBehaviour() {
    _started = false;
    StopHitEffect();
    // Destruction may lead back here through OnDisable. The hit effect has been given up by then,
    // so it is not stopped twice.
    Destroy(Owner());
}

void ProjectileBeam::ResetProjectile() {
    // Its size is meant in the world, however large the weapon that it hangs from is drawn.
    const Vec3 outer = Owner().IsRoot() ? Vec3(1) : Owner().Parent()->WorldScale();
    // Undoes the parent's scale: under a parent drawn at 2, the local scale becomes 0.5. A parent
    // flattened to 0 on either axis is left alone, as it cannot be divided out.
    if (outer.x != 0 && outer.y != 0) Owner().SetLocalScale({1 / outer.x, 1 / outer.y, 1});
    if (_bigShotVFX) _bigShotVFX->SetActive(false);
    _bonus = {};
}

void ProjectileBeam::PlayBigShot() {
    if (_bigShotVFX) _bigShotVFX->SetActive(true);
}

float ProjectileBeam::BeamScale() const { return _beamSprite ? _beamSprite->LocalScale().x : 1; }

void ProjectileBeam::Update() {
    if (!_started) return;
    Cast();
    Stretch();

    _untilTick -= Time::Delta();
    if (_untilTick > 0) return;
    // The overshoot is carried over to keep the rate steady: with an interval of 0.1, a timer at
    // -0.02 restarts at 0.08. After a frame longer than the interval it restarts at 0, so there is
    // one tick a frame at most and missed ones are not made up.
    _untilTick = std::max(0.f, _untilTick + _hitInterval);
    onConsumeAmmo.Invoke();
    DamageTargets();
}

void ProjectileBeam::Cast() {
    const Vec2 origin = Owner().Position2D();
    const bool piercing = _modifiers.IsPiercingShot();
    std::array<CastHit, MaxHits> buffer;
    // A beam that stops on its first hit and does not pierce needs room for just one.
    const auto room = std::span(buffer).first(_stopOnHit && !piercing ? 1 : MaxHits);
    const int count = Physics::CircleCast(origin, _beamRadius, _direction, _maxDistance, _possibleHits, room);

    _currentTargets.clear();
    for (const CastHit& hit : room.first(count)) {
        // A piercing beam goes through targets and ends at the first thing without a hurtbox. This
        // counts on hits that come ordered from near to far. A beam that neither pierces nor stops
        // takes in everything the cast returned, walls included.
        if (!Touch(hit) && piercing) break;
    }

    if (count > 0) return PlaceHitEffect();
    _endPoint = origin + Normalized(_direction) * _maxDistance;
    StopHitEffect();
}

bool ProjectileBeam::Touch(const CastHit& hit) {
    // Overwritten by each hit, so the last one touched decides where the beam ends.
    _endPoint = hit.point;
    const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(hit.collider);
    if (hurtbox) _currentTargets.push_back(hurtbox->Stats());
    return static_cast<bool>(hurtbox);
}

void ProjectileBeam::Stretch() {
    const bool ends = _stopOnHit || _modifiers.IsPiercingShot();
    Vec3 scale = _beamSprite->LocalScale();
    // The sprite is one unit long, so its scale is its length: an end point 7 units away gives 7.
    scale.x = ends ? Distance(Owner().Position2D(), _endPoint) : EndlessLength;
    _beamSprite->SetLocalScale(scale);
    _beamSprite->SetEulerAngles({0, 0, AngleOf(_direction)});
}

void ProjectileBeam::PlaceHitEffect() {
    if (!_beamHitEffect) return;
    const Vec3 place = ToVec3(_endPoint);
    const Quat rotation = FromEuler({0, 0, AngleOf(_direction)});
    // Made on the first frame with a hit, then only moved along until StopHitEffect gives it up.
    if (!_instantiatedBeamHitEffect) {
        // Not a child: it belongs to a pool, and its sparks outlast the beam.
        _instantiatedBeamHitEffect = EffectsManager::Instance()->PlayLoopingEffect(
            _beamHitEffect, OneShotEffectParameters{{}, place, place, rotation}, EEffectType::oneShot);
    }
    _instantiatedBeamHitEffect->Owner().SetPosition(place);
    _instantiatedBeamHitEffect->Owner().SetRotation(rotation);
}

void ProjectileBeam::StopHitEffect() {
    const auto effect = std::exchange(_instantiatedBeamHitEffect, {});
    if (effect) effect->GetComponentInChildren<ParticleSystem>()->Stop();
}

void ProjectileBeam::UpdateDamageInfo(const DamageInfo& damageInfo) {
    // As sole owner the beam can overwrite the info without allocating. If it is shared, the beam
    // takes a new one, so that the other holders keep their figures.
    if (_damageInfo.use_count() == 1) {
        *_damageInfo = damageInfo;
    } else {
        _damageInfo = std::make_shared<DamageInfo>(damageInfo);
    }
}

void ProjectileBeam::DamageTargets() {
    // The bonus goes onto a copy, so it does not pile up from tick to tick.
    DamageInfo damage = *_damageInfo;
    damage.ApplyDamageBonus(_bonus.multiply, _bonus.value);
    for (const auto& target : _currentTargets) {
        // Checked again right before the hit, because the listeners of onConsumeAmmo and the hits
        // on earlier targets have run since the cast.
        if (!target || !target->Invulnerable.Free()) continue;
        target->TakeDamage(damage, _endPoint, Normalized(_direction));
        if (_modifiers.IsPiercingShot()) _maxDistance += damage.Range();
    }
}
