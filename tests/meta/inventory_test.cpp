#include "meta/inventory/inventory_screen_manager.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/collections_cache.h"
#include "run/loot/display/loot_display.h"
#include "support/menu_test.h"

namespace {

class Hold : public MenuTest {
protected:
    // Scrap is common, Coil uncommon, Geode rare.
    void OpenHold() {
        PutSaveInHome(R"({ "_stagesUnlocked": [{ "StageUnlocks": [true, true] }], "_selectedCultureName": "en-us",
            "_materials": [{ "_ingredientID": 10, "_amount": 2 }, { "_ingredientID": 1, "_amount": 3 }],
            "_tutorials": { "Keys": ["optionsAccessibility", "initial_cutscene"] } })");
        LaunchToHub();
        // The entries are made when the screen first starts, after its first opening has begun.
        Play("tap Dock/Hold\nuntil shown Inventory/Frame/Hold\nwait 0.1");
    }
    static Ref<InventoryScreenManager> Screen() {
        return FindObject("Inventory", Search::IncludeInactive)->GetComponent<InventoryScreenManager>();
    }
    // The amount in each entry, in the order shown.
    static std::vector<int> Amounts() {
        std::vector<int> amounts;
        for (const auto& entry : Screen()->Items()) amounts.push_back(entry->Amount());
        return amounts;
    }
    static Ref<IngredientSheet> Ingredient(int id) { return CollectionsCache::GetIngredientSheetCollection()->GetItem(id); }
};

TEST_F(Hold, ListsEveryIngredientHeldOnesFirstAndCommonBeforeRare) {
    OpenHold();
    const auto amounts = Amounts();
    ASSERT_EQ(amounts.size(), 18u);  // All but the three that are kept as currencies.
    EXPECT_EQ(amounts[0], 3);
    EXPECT_EQ(amounts[1], 2);
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 0), 16);
    EXPECT_EQ(Screen()->Items()[0]->NameTag(), Ingredient(1)->NameTag());
}

TEST_F(Hold, WhatWasCollectedSinceMovesUpAtTheNextOpening) {
    OpenHold();
    Play("tap Inventory/Header/Back\nuntil shown Hub/WorldMap");
    GlobalStatsManager::ReceiveIngredient(2, 5);
    Play("tap Dock/Hold\nuntil shown Inventory/Frame/Hold");
    EXPECT_EQ(Amounts()[1], 5);
    EXPECT_EQ(Screen()->Items()[1]->NameTag(), Ingredient(2)->NameTag());
}

}  // namespace
