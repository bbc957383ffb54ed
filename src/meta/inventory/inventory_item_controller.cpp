/*
 * Paints one item cell; the amount and the rarity touch different properties, so they can be set
 * in either order.
 */
#include "meta/inventory/inventory_item_controller.h"

#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_TYPE(InventoryItemController) {
    FIELD(_itemRarity);
    FIELD(_itemIcon);
    FIELD(_itemAmountObject);
    FIELD(_itemAmountText);
    FIELD(_rarityColors);
}

void InventoryItemController::SetAmount(int amount) {
    const bool held = amount > 0;
    _itemIcon->SetColor(held ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
    _itemAmountObject->SetActive(held);
    _itemRarity->Owner().SetActive(held);
    _itemAmountText->SetText(std::to_string(amount));
}

void InventoryItemController::SetRarity(ERarity rarity) {
    const auto index = static_cast<size_t>(rarity);
    // A rarity beyond the colour list, or a negative one, which turns huge as size_t, leaves the
    // frame's colour as it was.
    if (index < _rarityColors.size()) _itemRarity->SetColor(_rarityColors[index]);
}
