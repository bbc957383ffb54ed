#pragma once

#include <array>
#include <span>

#include "combat/projectiles/projectile_base.h"
#include "combat/projectiles/shot_flights.h"

struct CastHit;
class HitCollider;
class ParticleSystem;
class ProjectilesManager;
class SpriteRenderer;

// The ordinary bullet. It flies in a straight line, and each frame it sweeps a circle over the way that it came, so no
// speed is too great. It ends at the first wall or target unless it may bounce, pierce or ricochet, and fades out at
// the end of its range. Its flight is kept with all the others in its scene's ShotFlights, which moves it; nothing
// here allocates during a flight.
class ProjectileDefault : public ProjectileBase {
public:
    static void Describe(TypeInfo<ProjectileDefault>& type);

    void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                        const ProjectileModifiers* projectileModifiers, bool isPlayer) override;
    void StopBehaviour() override;
    // Nothing once it has stopped.
    Vec2 Velocity() const { return _flightPlace >= 0 ? Flight().velocity : Vec2{}; }

    static constexpr int MaxHits = ShotFlights::MostHits;

private:
    friend class ShotFlights;

    void OnCreate() override;
    void OnDisable() override;

    void BounceOffWallBehindMuzzle();
    // What its sweep from `from` along `step` met this frame; none, when it met something the frame before.
    void Meet(std::span<const CastHit> hits, Vec2 from, Vec2 step);
    void Resolve(std::span<const CastHit> hits, Vec2 from, Vec2 step);
    void PassThrough(HitCollider& hurtbox, const CastHit& hit) const;
    // Whether the bullet flies straight on.
    bool HitTarget(HitCollider& hurtbox, const CastHit& hit, Vec2 from, Vec2 step);
    // Shows the hit there, and stops.
    void EndAt(Vec2 point);
    void HitWall(const CastHit& hit, Vec2 step);
    void Bounce(const CastHit& hit, Vec2 step);
    bool Ricochet(Vec2 from);
    // Sets off from here along `_direction`, with the whole range ahead.
    void FlyFrom(Vec2 position);
    void ApplyVelocity();

    // Its entry in the flights; only while it flies.
    ShotFlights::Flight& Flight() const;
    void LeaveFlights();

    void FadeOutProjectile();
    void UpdateFade();
    void CancelFade();
    void SetAlpha(float alpha);

    float _speed = 10;
    float _radius = 0.1f;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ParticleSystem> _particleSystem;
    Ref<ProjectilesManager> _flights;  // Whose flights it is in, while it flies.
    int _flightPlace = -1;
    float _finalSpeed = 0;
    float _fadeTime = 0;
    bool _faded = false;  // Its sprite is see-through.
    Ref<SceneObject> _lastHit;  // The hurtbox damaged last.
    std::array<ObjectId, MaxHits> _lastFrameHits{};
    int _lastFrameHitCount = 0;
};
