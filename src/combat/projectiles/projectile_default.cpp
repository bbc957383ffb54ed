#include "combat/projectiles/projectile_default.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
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
    FIELD(_rigidbody);
}

void ProjectileDefault::OnCreate() {
    _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    _particleSystem = GetComponentInChildren<ParticleSystem>();
}

void ProjectileDefault::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                                       const ProjectileModifiers* projectileModifiers, bool isPlayer) {
    ProjectileBase::StartBehaviour(std::move(damageInfo), origin, direction, projectileModifiers, isPlayer);
    _finalSpeed = _speed - _speed * _modifiers.SpeedNerf();
    _lastHit = {};
    _lastFrameHitCount = 0;
    CancelFade();
    FlyFrom(origin);
    if (_modifiers.IsBouncingShot()) BounceOffWallBehindMuzzle();
}

void ProjectileDefault::StopBehaviour() {
    _rigidbody->SetVelocity({});
    CancelFade();
    ProjectileBase::StopBehaviour();
}

// A gun pressed against a wall has its muzzle inside it, where the bullet would spend all its bounces.
void ProjectileDefault::BounceOffWallBehindMuzzle() {
    const auto level = GameplaySceneInitializer::Instance();
    if (!level || !level->Player()) return;
    const Vec2 chest = level->Player()->Position2D() + Vec2(0, ChestHeight);
    _delta = _startPosition - chest;
    if (Length(_delta) > MuzzleReach) return;

    std::array<CastHit, MaxHits> hits;
    const int count = Physics::RayCast(chest, _delta, Length(_delta), _possibleHits, hits);
    for (const CastHit& hit : std::span(hits).first(count)) {
        if (!CollisionSystem::Instance()->GetHitCollider(hit.collider)) return HitWall(hit);
    }
}

void ProjectileDefault::Update() {
    if (!_started) return;
    Sweep();
    if (!_started) return;

    if (_fading) {
        UpdateFade();
    } else if (SqrLength(_lastPosition - _startPosition) >= _maxDistance * _maxDistance) {
        FadeOutProjectile();
    }
}

void ProjectileDefault::Sweep() {
    const Vec2 from = std::exchange(_lastPosition, Owner().Position2D());
    _delta = _lastPosition - from;

    std::array<CastHit, MaxHits> buffer;
    const int count = Physics::CircleCast(from, _radius, _delta, Length(_delta), _possibleHits, buffer);
    const auto hits = std::span<const CastHit>(buffer).first(count);
    if (count > 0) Resolve(hits, from);

    _lastFrameHitCount = count;
    std::ranges::transform(hits, _lastFrameHits.begin(), [](const CastHit& hit) { return hit.collider.Id(); });
}

void ProjectileDefault::Resolve(std::span<const CastHit> hits, Vec2 from) {
    const auto collisions = CollisionSystem::Instance();
    // At most one target is hurt in a frame, but a wall behind it still counts.
    bool doneWithTargets = false;
    for (const CastHit& hit : hits) {
        const auto hurtbox = collisions->GetHitCollider(hit.collider);
        if (!hurtbox) return HitWall(hit);
        if (doneWithTargets) continue;

        if (_lastHit == &hurtbox->Owner()) {
            doneWithTargets = true;
        } else if (hurtbox->Stats()->Invulnerable.Free()) {
            if (!HitTarget(*hurtbox, hit, from)) return;
            doneWithTargets = true;
        } else {
            PassThrough(*hurtbox, hit);
        }
    }

    if (hits.size() < MaxHits) return;
    // A crowd has filled the list, and may hide a wall.
    const LayerMask walls{_possibleHits.bits & LayerMask::Of({"ProjectileBlockers"}).bits};
    if (const CastHit wall = Physics::CircleCast(from, _radius, _delta, Length(_delta), walls)) HitWall(wall);
}

void ProjectileDefault::PassThrough(HitCollider& hurtbox, const CastHit& hit) const {
    const auto touchedBefore = std::span(_lastFrameHits).first(_lastFrameHitCount);
    if (std::ranges::count(touchedBefore, hit.collider.Id()) == 0 && hurtbox.Stats()->Alive())
        hurtbox.PlayDodgeEffect();
}

bool ProjectileDefault::HitTarget(HitCollider& hurtbox, const CastHit& hit, Vec2 from) {
    _lastHit = hurtbox.Owner();
    hurtbox.Stats()->TakeDamage(*_damageInfo, hit.point, Normalized(_direction));
    PlayHitEffect(hit.point);

    if (_modifiers.IsRicochetShot() && Ricochet(from + Normalized(_delta) * hit.distance)) return false;
    if (_modifiers.IsPiercingShot()) {
        _startPosition = _lastPosition;
        ApplyDamageBonus(true, _modifiers.PiercingShotDamageDecay());
        return true;
    }
    StopBehaviour();
    return false;
}

void ProjectileDefault::HitWall(const CastHit& hit) {
    PlayHitEffect(hit.point);
    if (_modifiers.IsBouncingShot() && _currentBounces <= _modifiers.MaxBounces()) {
        Bounce(hit);
    } else {
        StopBehaviour();
    }
}

void ProjectileDefault::Bounce(const CastHit& hit) {
    Vec2 setBack = -Normalized(_delta) * _radius * BounceSetBack;
    // At a glancing angle that alone leaves the circle in the wall.
    setBack += hit.normal * std::max(0.f, _radius * BounceClearance - Dot(setBack, hit.normal));

    ++_currentBounces;
    _direction = Reflect(_direction, hit.normal);
    FlyFrom(hit.point + setBack);
}

bool ProjectileDefault::Ricochet(Vec2 from) {
    const auto next = TakeRicochet(from, _lastHit);
    if (!next) return false;
    _direction = next->GetComponent<Collider>()->WorldShape().Center() - from;
    FlyFrom(from);
    return true;
}

void ProjectileDefault::FlyFrom(Vec2 position) {
    Owner().SetPosition(position);
    Owner().SetEulerAngles({0, 0, AngleOf(_direction)});
    _startPosition = _lastPosition = position;
    ApplyVelocity();
}

void ProjectileDefault::ApplyVelocity() {
    const float boost = _damageInfo->Enhanced() ? EnhancedSpeedFactor : 1;
    // A fading bullet loses half its speed with every physics step.
    const float braking = _fading ? std::exp2(-1 - _fadeTime / Time::PhysicsDelta) : 1;
    _rigidbody->SetVelocity(Normalized(_direction) * _finalSpeed * boost * braking);
}

void ProjectileDefault::FadeOutProjectile() {
    _fading = true;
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
    if (std::exchange(_fading, false)) SetAlpha(1);
}

void ProjectileDefault::SetAlpha(float alpha) {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(alpha));
}
