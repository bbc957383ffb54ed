/*
 * Fires plain shots through the projectile manager and tells enemy shots from the other colliders
 * that an overlap finds.
 */
#include "enemies/evasions/evasion_shots.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/damage_info.h"
#include "combat/projectiles/projectiles_manager.h"
#include "engine/physics/collider.h"

void EvasionShots::Launch(Ref<SceneObject> projectile, Vec2 origin, Vec2 direction, float damage, float range) {
    const auto info = std::make_shared<DamageInfo>(damage, 0, false, false, 1, 0, 0, false, EElement::none, 0, range);
    ProjectilesManager::Instance()->Spawn(projectile)->StartBehaviour(info, origin, direction, nullptr, true);
}

Ref<ProjectileBase> EvasionShots::EnemyShotOf(Collider& collider) {
    // A collider that the collision system knows as a hit collider is turned away before its
    // components are looked at.
    if (CollisionSystem::Instance()->GetHitCollider(collider)) return {};
    const auto shot = collider.GetComponent<ProjectileBase>();
    return shot && !shot->IsPlayer() ? shot : nullptr;
}
