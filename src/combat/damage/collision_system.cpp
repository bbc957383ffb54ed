/*
 * Keeps hurtboxes in a map keyed by the object they sit on, so a struck collider leads to its
 * hurtbox through their common owner.
 */
#include "combat/damage/collision_system.h"

#include <stdexcept>

#include "combat/damage/hit_collider.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "utils/collections/singleton.h"

REGISTER_TYPE(CollisionSystem) {}

Ref<CollisionSystem> CollisionSystem::Instance() { return Singleton<CollisionSystem>::GetInstance(); }

void CollisionSystem::AddHitCollider(Ref<HitCollider> hurtbox) {
    // emplace leaves an existing entry alone, so the first hurtbox stays registered when this
    // throws.
    if (!_hitColliders.emplace(Ref<SceneObject>(hurtbox->Owner()), hurtbox).second) {
        throw std::invalid_argument("the object has a hurtbox already");
    }
}

Ref<HitCollider> CollisionSystem::GetHitCollider(const Ref<Collider>& collider) const {
    if (!collider) return {};
    const auto entry = _hitColliders.find(collider->Owner());
    return entry == _hitColliders.end() ? nullptr : entry->second;
}
