#pragma once

#include <memory>

#include "combat/projectiles/projectile_modifiers.h"
#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class DamageInfo;
class EffectData;

// What all shots share: the damage carried, a direction, a side, and the power-ups that they were launched with.
// Get one from ProjectilesManager::Spawn, then start it.
class ProjectileBase : public Component {
public:
    static void Describe(TypeInfo<ProjectileBase>& type);

    // The direction need not be a unit vector. Without modifiers the projectile has only those of its template.
    virtual void StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                                const ProjectileModifiers* projectileModifiers, bool isPlayer);
    // Ends the flight at once. Calling it again is harmless.
    virtual void StopBehaviour();
    // Back to the look of an ordinary shot.
    virtual void ResetProjectile();

    void ModifyProjectileScale(float size);
    virtual void ApplyDamageBonus(bool multiply, float value);

    // Whether it is made to damage the hurtboxes of that layer.
    virtual bool CanHurt(std::string_view layer) const { return _possibleHits.Contains(Layers::NameToLayer(layer)); }
    bool IsFlying() const { return _started; }
    bool IsPlayer() const { return _isPlayer; }
    Ref<EffectData> HitEffect() const { return _hitEffect; }
    Vec2 Direction() const { return _direction; }
    void SetDirection(Vec2 direction) { _direction = direction; }

    // Raised when the flight ends, and emptied afterwards.
    WiredEvent<Ref<ProjectileBase>> onFinishBehaviour;

protected:
    // The part of a launch that is the same for every kind.
    void Arm(std::shared_ptr<DamageInfo> damageInfo, const ProjectileModifiers* projectileModifiers, bool isPlayer);
    // Whether the area of an explosion template meets the hurtboxes of that layer.
    static bool ExplosionHurts(Ref<SceneObject> explosion, std::string_view layer);
    void PlayHitEffect(Vec2 point) const;
    // Spends a ricochet on a random enemy's hurtbox in range, other than those on or under `lastHit`, and decays the
    // damage. Empty when there is no ricochet left or nobody near.
    Ref<SceneObject> TakeRicochet(Vec2 from, Ref<SceneObject> lastHit);

    LayerMask _possibleHits;
    Ref<EffectData> _hitEffect;
    bool rotateHitEffect = false;
    ProjectileModifiers _ownModifiers;  // For shots that pierce or bounce by nature.

    std::shared_ptr<DamageInfo> _damageInfo;
    ProjectileModifiers _modifiers;  // Of this flight.
    Vec2 _direction{1, 0};
    float _maxDistance = 0;
    int _currentRicochets = 0;
    int _currentBounces = 0;
    bool _started = false;
    bool _isPlayer = false;
};
