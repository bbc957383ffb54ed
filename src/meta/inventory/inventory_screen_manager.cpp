/*
 * Fills a grid with one entry for each ingredient that is not kept as a currency. BuildOrder
 * gathers the ingredients with their amounts and sorts them; OnStart makes the entries from that
 * order once, and EnableScreen builds the order anew and writes it into the same entries. An entry
 * therefore stands for a place in the order, not for a fixed ingredient.
 */
#include "meta/inventory/inventory_screen_manager.h"

#include "engine/core/message_router.h"
#include "engine/graphics/camera.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/inventory/ingredient_tooltip.h"
#include "progress/audio/sound.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/ingredient_inventory.h"
#include "run/loot/display/loot_display.h"
#include "run/messages.h"

namespace {

// Allegiance, bounty and runes are kept as currencies.
bool IsCurrencyLike(EIngredientType type) { return static_cast<int>(type) <= static_cast<int>(EIngredientType::TribalRunes); }

}  // namespace

REGISTER_TYPE(InventoryScreenManager) {
    FIELD(_camera);
    FIELD(_backgroundColor);
    FIELD(_backButton);
    FIELD(_inventoryItem);
    FIELD(_gridLayoutGroup);
    FIELD(_tooltip);
    FIELD(_tooltipBackPanel);
}

void InventoryScreenManager::OnStart() {
    _backButton->OnClick().AddListener(Bind(this, [this] {
        RaiseChangeScreenMessage(EMenuScreen::main);
        StringSoundExtension::Play(Sound::Instance()->Close);
    }));
    // The panel is optional. HideTooltip is bound to nothing but this click, which is why it can
    // use the panel without a test.
    if (_tooltipBackPanel) _tooltipBackPanel->OnClick().AddListener(Bind(this, &InventoryScreenManager::HideTooltip));
    if (_tooltipBackPanel) _tooltipBackPanel->Owner().SetActive(false);
    _tooltip->Owner().SetActive(false);
    InstantiateItems();
}

void InventoryScreenManager::HideTooltip() {
    _tooltipBackPanel->Owner().SetActive(false);
    _tooltip->Hide();
}

std::vector<IngredientInventorySortData> InventoryScreenManager::BuildOrder() {
    std::vector<IngredientInventorySortData> order;
    for (const auto& ingredient : CollectionsCache::GetIngredientSheetCollection()->Ingredients()) {
        if (!ingredient || IsCurrencyLike(ingredient->IngredientType())) continue;
        order.emplace_back(ingredient, GlobalStatsManager::GetIngredientAmount(ingredient));
    }
    ZephonHelpers::SortIngredientsForInventory(order);
    return order;
}

void InventoryScreenManager::InstantiateItems() {
    for (const IngredientInventorySortData& record : BuildOrder()) {
        const auto entry = Instantiate(_inventoryItem, _gridLayoutGroup);
        // Switched on explicitly, so that a template kept inactive in the scene still gives
        // visible entries.
        entry->SetActive(true);
        const auto display = entry->GetComponent<LootDisplay>();
        display->SetIngredient(record.Ingredient);
        display->SetAmount(record.Count);
        display->SetTooltip(_tooltip);
        _itemsList.push_back(display);
    }
}

void InventoryScreenManager::EnableScreen() {
    Owner().SetActive(true);
    if (_camera) _camera->SetBackgroundColor(_backgroundColor);
    UpdateItems();
}

void InventoryScreenManager::UpdateItems() {
    const auto order = BuildOrder();
    // Both lists are indexed, so the shorter one ends the loop: with 12 ingredients and no entries
    // yet nothing is written, and with 12 of each every entry is dealt its ingredient and amount
    // afresh.
    for (size_t i = 0; i < order.size() && i < _itemsList.size(); ++i) {
        _itemsList[i]->SetIngredient(order[i].Ingredient);
        _itemsList[i]->SetAmount(order[i].Count);
    }
}

void InventoryScreenManager::DisableScreen() { Owner().SetActive(false); }

void InventoryScreenManager::RaiseChangeScreenMessage(EMenuScreen toScreen) {
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::inventory, toScreen});
}
