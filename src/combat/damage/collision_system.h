#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

class HitCollider;

// The scene's register of hurtboxes, by which a hit finds out whom it has struck.
class CollisionSystem : public Component {
public:
    static void Describe(TypeInfo<CollisionSystem>& type);
    // Empty in a scene without one.
    static Ref<CollisionSystem> Instance();

    // Throws for a second hurtbox on one object.
    void AddHitCollider(Ref<HitCollider> hurtbox);
    // Empty for a collider that cannot be hurt.
    Ref<HitCollider> GetHitCollider(const Ref<Collider>& collider) const;

private:
    std::unordered_map<Ref<SceneObject>, Ref<HitCollider>> _hitColliders;
};
