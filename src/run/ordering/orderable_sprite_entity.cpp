/*
 * Sets the drawing order of sprites from the height of their reference objects. Each entity orders
 * itself at the start; then a static one removes itself, and another joins the SpriteOrderSystem
 * if there is one.
 */
#include "run/ordering/orderable_sprite_entity.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "run/ordering/sprite_order_system.h"

REGISTER_TYPE(OrderableSpriteRenderer) {
    FIELD(SpriteRenderer);
    FIELD(TransformReference);
    FIELD(PositionOffset);
}

REGISTER_TYPE(OrderableSpriteEntity) {
    FIELD(_orderableSpriteRenderers);
    FIELD(_useUpdate);
    FIELD(_static);
}

void OrderableSpriteEntity::SetDepth() {
    for (const auto& [sprite, reference, offset] : _orderableSpriteRenderers) {
        // The offset separates sprites that share a reference: at height 1.5 with offset 2, the
        // order is -150 + 2 = -148.
        if (sprite && reference) sprite->SetSortingOrder(offset + SpriteOrderSystem::OrderAt(*reference));
    }
}

void OrderableSpriteEntity::OnStart() {
    SetDepth();
    if (_static) {
        Destroy(this);
    } else if (const auto system = SpriteOrderSystem::Instance()) {
        system->AddSpriteEntity(this);
    }
}

void OrderableSpriteEntity::Update() {
    if (_useUpdate) SetDepth();
}

void OrderableSpriteEntity::OnDestroy() {
    // A static entity also comes through here though it never joined; erasing an absent entry
    // changes nothing.
    if (const auto system = SpriteOrderSystem::Instance()) system->RemoveSpriteEntity(this);
}
