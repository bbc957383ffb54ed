/*
 * Holds the list of registered sprite entities and refreshes their order in LateUpdate. Entities
 * find it through a shared static that keeps the first system created.
 */
#include "run/ordering/sprite_order_system.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "run/ordering/orderable_sprite_entity.h"

namespace {

struct FirstOrderSystem {
    Ref<SpriteOrderSystem> system;
};

}  // namespace

REGISTER_TYPE(SpriteOrderSystem) {}

Ref<SpriteOrderSystem> SpriteOrderSystem::Instance() { return Static<FirstOrderSystem>().system; }

void SpriteOrderSystem::OnCreate() {
    if (!Instance()) Static<FirstOrderSystem>().system = this;
}

void SpriteOrderSystem::LateUpdate() {
    for (const auto& entity : _spritesEntities) {
        // Inactive entities stay registered and are ordered again once active.
        if (entity->Owner().IsActive()) entity->SetDepth();
    }
}
