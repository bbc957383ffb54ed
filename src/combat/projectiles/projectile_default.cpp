#include "combat/projectiles/projectile_default.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/projectiles/projectiles_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"
#include "run/level/gameplay_scene_initializer.h"

namespace {
constexpr float EnhancedSpeedFactor = 2;
constexpr float FadeSeconds = 0.1f;
// In radii: how far a bouncing bullet is put back along its way, and how far off the wall it must then be.
constexpr float BounceSetBack = 1.5f;
constexpr float BounceClearance = 1.1f;
constexpr float ChestHeight = 0.2f;
// A shot that starts further than this from the player did not come out of the player's gun.
constexpr float MuzzleReach = 2;
}  // namespace

REGISTER_TYPE(ProjectileDefault) {
    BASE(ProjectileBase);
    FIELD(_speed);
    FIELD(_radius);
}

void ProjectileDefault::OnCreate() {
    _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    _particleSystem = GetComponentInChildren<ParticleSystem>();
    // Its flight moves it in every frame, and its collider is only there to be found.
    if (const auto collider = GetComponent<Collider>()) collider->TreatAsAlwaysMoving();
}

void ProjectileDefault::OnDisable() { LeaveFlights(); }

void ProjectileDefault::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                                       const ProjectileModifiers* projectileModifiers, bool isPlayer) {
    ProjectileBase::StartBehaviour(std::move(damageInfo), origin, direction, projectileModifiers, isPlayer);
    _finalSpeed = _speed - _speed * _modifiers.SpeedNerf();
    _lastHit = {};
    _lastFrameHitCount = 0;
    CancelFade();

    LeaveFlights();
    _flights = ProjectilesManager::Instance();
    if (!_flights) throw std::logic_error("a bullet flies only in a scene with projectiles");
    _flightPlace = _flights->Flights().Join(*this);
    ShotFlights::Flight& flight = Flight();
    flight.radius = _radius;
    flight.reachSquared = _maxDistance * _maxDistance;
    flight.mask = _possibleHits;
    FlyFrom(origin);
    if (_modifiers.IsBouncingShot()) BounceOffWallBehindMuzzle();
}

void ProjectileDefault::StopBehaviour() {
    CancelFade();
    LeaveFlights();
    ProjectileBase::StopBehaviour();
}

ShotFlights::Flight& ProjectileDefault::Flight() const { return _flights->Flights().At(_flightPlace); }

void ProjectileDefault::LeaveFlights() {
    if (_flightPlace >= 0 && _flights) _flights->Flights().Leave(_flightPlace);
    _flightPlace = -1;
    _flights = {};
}

// A gun pressed against a wall has its muzzle inside it, where the bullet would spend all its bounces.
void ProjectileDefault::BounceOffWallBehindMuzzle() {
    const auto level = GameplaySceneInitializer::Instance();
    if (!level || !level->Player()) return;
    const Vec2 chest = level->Player()->Position2D() + Vec2(0, ChestHeight);
    const Vec2 toMuzzle = Flight().start - chest;
    if (Length(toMuzzle) > MuzzleReach) return;

    std::array<CastHit, MaxHits> hits;
    const int count = Physics::RayCast(chest, toMuzzle, Length(toMuzzle), _possibleHits, hits);
    for (const CastHit& hit : std::span(hits).first(count)) {
        if (!CollisionSystem::Instance()->GetHitCollider(hit.collider)) return HitWall(hit, toMuzzle);
    }
}

void ProjectileDefault::Meet(std::span<const CastHit> hits, Vec2 from, Vec2 step) {
    if (!hits.empty()) Resolve(hits, from, step);
    _lastFrameHitCount = static_cast<int>(hits.size());
    std::ranges::transform(hits, _lastFrameHits.begin(), [](const CastHit& hit) { return hit.collider.Id(); });
}

void ProjectileDefault::Resolve(std::span<const CastHit> hits, Vec2 from, Vec2 step) {
    const auto collisions = CollisionSystem::Instance();
    // At most one target is hurt in a frame, but a wall behind it still counts.
    bool doneWithTargets = false;
    for (const CastHit& hit : hits) {
        const auto hurtbox = collisions->GetHitCollider(hit.collider);
        if (!hurtbox) return HitWall(hit, step);
        if (doneWithTargets) continue;

        if (_lastHit == &hurtbox->Owner()) {
            doneWithTargets = true;
        } else if (hurtbox->Stats()->Invulnerable.Free()) {
            if (!HitTarget(*hurtbox, hit, from, step)) return;
            doneWithTargets = true;
        } else {
            PassThrough(*hurtbox, hit);
        }
    }

    if (hits.size() < MaxHits) return;
    // A crowd has filled the list, and may hide a wall.
    const LayerMask walls{_possibleHits.bits & LayerMask::Of({"ProjectileBlockers"}).bits};
    if (const CastHit wall = Physics::CircleCast(from, _radius, step, Length(step), walls)) HitWall(wall, step);
}

void ProjectileDefault::PassThrough(HitCollider& hurtbox, const CastHit& hit) const {
    const auto touchedBefore = std::span(_lastFrameHits).first(_lastFrameHitCount);
    if (std::ranges::count(touchedBefore, hit.collider.Id()) == 0 && hurtbox.Stats()->Alive())
        hurtbox.PlayDodgeEffect();
}

bool ProjectileDefault::HitTarget(HitCollider& hurtbox, const CastHit& hit, Vec2 from, Vec2 step) {
    _lastHit = hurtbox.Owner();
    hurtbox.Stats()->TakeDamage(*_damageInfo, hit.point, Normalized(_direction));
    // What the hit set off may have ended the shot already.
    if (_flightPlace < 0) {
        PlayHitEffect(hit.point);
        return false;
    }

    // The hit shows only where the shot ends: one that pierces or turns flies on unmarked. A ricochet shot that finds
    // no one to turn to ends here, even when it could pierce.
    if (_modifiers.IsRicochetShot()) {
        if (!Ricochet(from + Normalized(step) * hit.distance)) EndAt(hit.point);
        return false;
    }
    if (_modifiers.IsPiercingShot()) {
        Flight().start = Flight().position;
        ApplyDamageBonus(true, _modifiers.PiercingShotDamageDecay());
        return true;
    }
    EndAt(hit.point);
    return false;
}

void ProjectileDefault::EndAt(Vec2 point) {
    PlayHitEffect(point);
    if (_flightPlace >= 0) StopBehaviour();
}

void ProjectileDefault::HitWall(const CastHit& hit, Vec2 step) {
    PlayHitEffect(hit.point);
    if (_flightPlace < 0) return;
    if (_modifiers.IsBouncingShot() && _currentBounces <= _modifiers.MaxBounces()) {
        Bounce(hit, step);
    } else {
        StopBehaviour();
    }
}

void ProjectileDefault::Bounce(const CastHit& hit, Vec2 step) {
    Vec2 setBack = -Normalized(step) * _radius * BounceSetBack;
    // At a glancing angle that alone leaves the circle in the wall.
    setBack += hit.normal * std::max(0.f, _radius * BounceClearance - Dot(setBack, hit.normal));

    ++_currentBounces;
    _direction = Reflect(_direction, hit.normal);
    FlyFrom(hit.point + setBack);
}

bool ProjectileDefault::Ricochet(Vec2 from) {
    const auto next = TakeRicochet(from, _lastHit);
    if (!next) return false;
    // Turned to where the enemy stands, as a missile is.
    _direction = next->Position2D() - from;
    FlyFrom(from);
    return true;
}

void ProjectileDefault::FlyFrom(Vec2 position) {
    Owner().SetPosition(position);
    Owner().SetEulerAngles({0, 0, AngleOf(_direction)});
    ShotFlights::Flight& flight = Flight();
    flight.start = flight.position = position;
    ApplyVelocity();
}

void ProjectileDefault::ApplyVelocity() {
    ShotFlights::Flight& flight = Flight();
    const float boost = _damageInfo->Enhanced() ? EnhancedSpeedFactor : 1;
    // A fading bullet loses half its speed with every physics step.
    const float braking = flight.fading ? std::exp2(-1 - _fadeTime / Time::PhysicsDelta) : 1;
    flight.velocity = Normalized(_direction) * _finalSpeed * boost * braking;
}

void ProjectileDefault::FadeOutProjectile() {
    Flight().fading = _faded = true;
    _fadeTime = 0;
    if (_particleSystem) _particleSystem->Stop();
    ApplyVelocity();
}

void ProjectileDefault::UpdateFade() {
    _fadeTime += Time::Delta();
    if (_fadeTime >= FadeSeconds) return StopBehaviour();
    SetAlpha(1 - _fadeTime / FadeSeconds);
    ApplyVelocity();
}

void ProjectileDefault::CancelFade() {
    if (std::exchange(_faded, false)) SetAlpha(1);
}

void ProjectileDefault::SetAlpha(float alpha) {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(alpha));
}
