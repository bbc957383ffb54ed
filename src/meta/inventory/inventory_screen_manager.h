#pragma once

#include <vector>

#include "shell/menu/menu_screen_base.h"

class Button;
class Camera;
class IngredientTooltip;
class LootDisplay;
struct IngredientInventorySortData;

// The hold: every crafting ingredient with the amount held, held ones first and common before rare. A tap on one
// names it in the tooltip. The entries are made once; each opening deals the items out to them again in order.
class InventoryScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<InventoryScreenManager>& type);

    void Enter(const MenuVisit&) override { EnableScreen(); }
    void EnableScreen();
    void DisableScreen() override;
    void RaiseChangeScreenMessage(EMenuScreen toScreen);
    void InstantiateItems();
    // Fills the entries that exist, so an opening before the screen has started does no harm.
    void UpdateItems();

    const std::vector<Ref<LootDisplay>>& Items() const { return _itemsList; }

private:
    void OnStart() override;
    static std::vector<IngredientInventorySortData> BuildOrder();
    void HideTooltip();

    Ref<Camera> _camera;
    Color _backgroundColor;
    Ref<Button> _backButton;
    Ref<SceneObject> _inventoryItem;
    Ref<SceneObject> _gridLayoutGroup;
    Ref<IngredientTooltip> _tooltip;
    Ref<Button> _tooltipBackPanel;

    std::vector<Ref<LootDisplay>> _itemsList;  // In the order shown.
};
