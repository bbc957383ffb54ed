#pragma once

#include <array>
#include <span>

#include "combat/projectiles/projectile_base.h"

struct CastHit;
class HitCollider;
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;

// The ordinary bullet. Its body carries it in a straight line, and each frame it sweeps a circle over the way that it
// came, so no speed is too great. It ends at the first wall or target unless it may bounce, pierce or ricochet, and
// fades out at the end of its range. Nothing here allocates during a flight.
class ProjectileDefault : public ProjectileBase {
public:
    static void Describe(TypeInfo<ProjectileDefault>& type);

    void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                        const ProjectileModifiers* projectileModifiers, bool isPlayer) override;
    void StopBehaviour() override;

private:
    static constexpr int MaxHits = 5;

    void OnCreate() override;
    void Update() override;

    void BounceOffWallBehindMuzzle();
    void Sweep();
    void Resolve(std::span<const CastHit> hits, Vec2 from);
    void PassThrough(HitCollider& hurtbox, const CastHit& hit) const;
    // Whether the bullet flies straight on.
    bool HitTarget(HitCollider& hurtbox, const CastHit& hit, Vec2 from);
    void HitWall(const CastHit& hit);
    void Bounce(const CastHit& hit);
    bool Ricochet(Vec2 from);
    // Sets off from here along `_direction`, with the whole range ahead.
    void FlyFrom(Vec2 position);
    void ApplyVelocity();

    void FadeOutProjectile();
    void UpdateFade();
    void CancelFade();
    void SetAlpha(float alpha);

    float _speed = 10;
    float _radius = 0.1f;
    Ref<Rigidbody> _rigidbody;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ParticleSystem> _particleSystem;
    Vec2 _startPosition{};  // The range counts from here.
    Vec2 _lastPosition{};
    Vec2 _delta{};
    float _finalSpeed = 0;
    bool _fading = false;
    float _fadeTime = 0;
    Ref<SceneObject> _lastHit;  // The hurtbox damaged last.
    std::array<ObjectId, MaxHits> _lastFrameHits{};
    int _lastFrameHitCount = 0;
};
