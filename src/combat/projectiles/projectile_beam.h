#pragma once

#include <vector>

#include "combat/projectiles/projectile_base.h"

struct CastHit;
class EffectControllerBase;
class StatsController;

// The ray of a beam weapon. It hangs from its shooter's muzzle, finds what it touches every frame and damages that at
// a steady tick. Beams are never pooled: stopping or deactivating one destroys it.
class ProjectileBeam : public ProjectileBase {
public:
    static void Describe(TypeInfo<ProjectileBeam>& type);

    // The origin is not used: a beam stays where it was made.
    void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                        const ProjectileModifiers* projectileModifiers, bool isPlayer) override;
    void StopBehaviour() override;
    void ResetProjectile() override;
    // A beam is told every frame, so its bonus does not add up. It holds until ResetProjectile.
    void ApplyDamageBonus(bool multiply, float value) override { _bonus = {multiply, value}; }

    // Ticks a minute. The first tick comes a quarter of a second after the start, whatever the rate.
    void SetInterval(float fireRate) { _hitInterval = 60 / fireRate; }
    // Takes the figures of a new roll, in place: a beam rolls every frame that it is held.
    void UpdateDamageInfo(const DamageInfo& damageInfo);
    void PlayBigShot();

    Vec2 EndPoint() const { return _endPoint; }
    // The length that it is drawn with.
    float BeamScale() const;

    // Raised at every tick.
    WiredEvent<> onConsumeAmmo;

private:
    struct Bonus {
        bool multiply = false;
        float value = 0;
    };

    void Update() override;
    void OnDisable() override { StopBehaviour(); }

    void DamageTargets();
    void Stretch();
    void Cast();
    // Whether it is a target, as against a wall.
    bool Touch(const CastHit& hit);
    void PlaceHitEffect();
    void StopHitEffect();

    Ref<SceneObject> _beamSprite;  // One unit long, from its origin to the right.
    Ref<EffectData> _beamHitEffect;
    float _beamRadius = 0.25f;
    Ref<SceneObject> _bigShotVFX;
    bool _stopOnHit = false;

    Vec2 _endPoint{};
    float _hitInterval = 0.25f;
    Bonus _bonus;
    float _untilTick = 0;
    std::vector<Ref<StatsController>> _currentTargets;
    Ref<EffectControllerBase> _instantiatedBeamHitEffect;
};
