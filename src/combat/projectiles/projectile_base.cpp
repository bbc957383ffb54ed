/*
 * Holds the state of a launch and the steps that kinds of projectile share. Arm loads the damage,
 * side and modifiers and clears the counters of the flight before, and StopBehaviour ends the
 * flight and tells the listeners. Moving and hitting are left to the derived kinds, which call the
 * helpers here for hit effects and ricochets. An instance may be launched again, so whatever a
 * flight changes must be set anew at launch.
 */
#include "combat/projectiles/projectile_base.h"

#include <array>

#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflection/describe.h"

namespace {
constexpr size_t MaxRicochetCandidates = 32;
}

REGISTER_TYPE(ProjectileBase) {
    FIELD(_possibleHits);
    FIELD(_hitEffect);
    FIELD(rotateHitEffect);
    FIELD(_ownModifiers);
}

void ProjectileBase::StartBehaviour(std::shared_ptr<DamageInfo> damageInfo, Vec2 origin, Vec2 direction,
                                    const ProjectileModifiers* projectileModifiers, bool isPlayer) {
    Owner().SetPosition(ToVec3(origin));
    _direction = direction;
    Arm(std::move(damageInfo), projectileModifiers, isPlayer);
}

void ProjectileBase::Arm(std::shared_ptr<DamageInfo> damageInfo, const ProjectileModifiers* projectileModifiers,
                         bool isPlayer) {
    _damageInfo = std::move(damageInfo);
    // The info must not be null, as its range is read at once.
    _maxDistance = _damageInfo->Range();
    _isPlayer = isPlayer;
    // The combination goes into a field of its own, so the power-ups of one flight do not carry
    // over into the next.
    _modifiers = projectileModifiers ? _ownModifiers.CombinedWith(*projectileModifiers) : _ownModifiers;
    _currentRicochets = 0;
    _currentBounces = 0;
    _started = true;
    // Comes last because it is virtual: an override finds the state of the new flight in place.
    ResetProjectile();
}

void ProjectileBase::StopBehaviour() {
    _started = false;
    // Emptied first: a listener may launch this very projectile again.
    std::exchange(onFinishBehaviour, {}).Invoke(this);
}

void ProjectileBase::ResetProjectile() { ModifyProjectileScale(1); }

void ProjectileBase::ModifyProjectileScale(float size) { Owner().SetLocalScale(Vec3(size)); }

void ProjectileBase::ApplyDamageBonus(bool multiply, float value) { _damageInfo->ApplyDamageBonus(multiply, value); }

bool ProjectileBase::ExplosionHurts(Ref<SceneObject> explosion, std::string_view layer) {
    // Inactive colliders count too. No explosion, or one without a collider, hurts nothing.
    const auto area = explosion ? explosion->GetComponentInChildren<Collider>(Search::IncludeInactive) : nullptr;
    return area && Physics::LayersMeet(area->Owner().Layer(), Layers::NameToLayer(layer));
}

void ProjectileBase::PlayHitEffect(Vec2 point) const {
    EffectsManager::PlayAt(_hitEffect, ToVec3(point), rotateHitEffect ? Owner().Rotation() : Quat(1, 0, 0, 0));
}

Ref<SceneObject> ProjectileBase::TakeRicochet(Vec2 from, Ref<SceneObject> lastHit) {
    if (_currentRicochets >= _modifiers.MaxRicochets()) return {};

    std::array<Ref<Collider>, MaxRicochetCandidates> near;
    const int found = Physics::OverlapCircle(from, _modifiers.RicochetRange(), LayerMask::Of({"Enemy"}), near);
    // The colliders worth turning to are moved to the front, and what lies behind `last` must not
    // be read. If 5 are found, one of them dead and one on `lastHit`, the draw below is among the
    // first 3.
    const auto last = std::remove_if(near.begin(), near.begin() + found, [&](const Ref<Collider>& collider) {
        const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(collider);
        return !hurtbox || !hurtbox->Stats()->Alive() || (lastHit && collider->Owner().IsChildOf(*lastHit));
    });
    const int candidates = static_cast<int>(last - near.begin());
    if (candidates == 0) return {};

    // Paid only once there is a candidate, so a search that finds nobody costs neither a ricochet
    // nor damage.
    ++_currentRicochets;
    ApplyDamageBonus(true, _modifiers.RicochetShotDamageDecay());
    return near.at(Random::Range(0, candidates))->Owner();
}
