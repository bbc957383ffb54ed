/*
 * Gives a sorting group its drawing order from the height of its object.
 */
#include "run/ordering/orderable_sorting_group_entity.h"

#include "engine/graphics/sorting_group.h"
#include "engine/reflection/describe.h"
#include "run/ordering/sprite_order_system.h"

REGISTER_TYPE(OrderableSortingGroupEntity) {
    FIELD(_sortingGroup);
    FIELD(_static);
}

void OrderableSortingGroupEntity::SetDepth() { _sortingGroup->SetSortingOrder(SpriteOrderSystem::OrderAt(Owner())); }

void OrderableSortingGroupEntity::OnStart() {
    // Without the static flag nothing happens here, and the order changes only when SetDepth is
    // called.
    if (!_static) return;
    SetDepth();
    Destroy(this);
}
