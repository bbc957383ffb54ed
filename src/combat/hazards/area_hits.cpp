/*
 * Strikes the hurtboxes in a circle and remembers the colliders met, so that repeated calls reach
 * only newcomers until Clear.
 */
#include "combat/hazards/area_hits.h"

#include "combat/damage/collision_system.h"
#include "combat/damage/hit_collider.h"
#include "combat/damage/stats_controller.h"
#include "engine/physics/physics.h"
#include "progress/helpers/list_search.h"

int AreaHits::Strike(Vec2 center, float radius, LayerMask mask, const DamageInfo& info) {
    int struck = 0;
    for (const auto& collider : Physics::OverlapCircle(center, radius, mask)) {
        if (ListSearch::Contains(_colliders, collider)) continue;
        // Noted before the lookup, so a collider that is no hurtbox is not looked up again on the
        // next call.
        _colliders.push_back(collider);
        const auto hurtbox = CollisionSystem::Instance()->GetHitCollider(collider);
        if (!hurtbox) continue;
        hurtbox->Stats()->TakeDamage(info, center, Normalized(hurtbox->Owner().Position2D() - center));
        ++struck;
    }
    return struck;
}
