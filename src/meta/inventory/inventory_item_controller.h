#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progress/economy/economy_types.h"

class Image;
class Label;

// A plain cell of one item: its icon on a frame of its rarity's colour, and the amount held.
class InventoryItemController : public Component {
public:
    static void Describe(TypeInfo<InventoryItemController>& type);

    Ref<Image> ItemRarity() const { return _itemRarity; }
    void SetItemRarity(Ref<Image> image) { _itemRarity = image; }
    Ref<Image> ItemIcon() const { return _itemIcon; }
    void SetItemIcon(Ref<Image> image) { _itemIcon = image; }
    Ref<SceneObject> ItemAmountObject() const { return _itemAmountObject; }
    void SetItemAmountObject(Ref<SceneObject> object) { _itemAmountObject = object; }
    Ref<Label> ItemAmountText() const { return _itemAmountText; }
    void SetItemAmountText(Ref<Label> label) { _itemAmountText = label; }

    // None shows a black silhouette without its frame and number.
    void SetAmount(int amount);
    void SetRarity(ERarity rarity);

private:
    Ref<Image> _itemRarity;
    Ref<Image> _itemIcon;
    Ref<SceneObject> _itemAmountObject;
    Ref<Label> _itemAmountText;
    std::vector<Color> _rarityColors;  // By rarity.
};
