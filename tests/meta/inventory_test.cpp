#include "drive/finger.h"
#include "drive/screen_reader.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/inventory/ingredient_tooltip.h"
#include "meta/inventory/inventory_screen_manager.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/collections_cache.h"
#include "run/loot/display/loot_display.h"
#include "support/menu_test.h"
#include "utils/localization/rosetta_stone.h"

namespace {

class Hold : public MenuTest {
protected:
    // Scrap is common, Coil uncommon, Geode rare.
    void OpenHold(std::string_view materials = R"([{ "_ingredientID": 10, "_amount": 2 }, { "_ingredientID": 1, "_amount": 3 }])") {
        PutSaveInHome(R"({ "_stagesUnlocked": [{ "StageUnlocks": [true, true] }], "_selectedCultureName": "en-us",
            "_materials": )" + std::string(materials) + R"(,
            "_tutorials": { "Keys": ["optionsAccessibility", "initial_cutscene"] } })");
        LaunchToHub();
        // The entries are made when the screen first starts, after its first opening has begun; like the screen, they
        // take presses a moment after it came up.
        Play("tap Dock/Hold\nuntil shown Inventory/Frame/Hold\nwait 0.4");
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
    // Taps an entry and checks that its tooltip names it, points at it from beside it and keeps to the screen; then
    // closes it. Whether it showed above the entry.
    bool ShowsTooltipBeside(size_t index) {
        const auto& entry = Screen()->Items()[index]->Owner();
        Driver driver(App());
        Stroke(driver, ScreenReader::CenterOf(entry));
        driver.Wait(0.4f);

        const Rect item = RectTransform::Find(entry)->WorldRect();
        const Rect panel = RectTransform::Of(*FindObject("ItemTooltip/Tooltip"))->WorldRect();
        const Rect tail = RectTransform::Of(*FindObject("ItemTooltip/Tooltip/Tail"))->WorldRect();
        const bool above = panel.y > item.y;
        EXPECT_EQ(FindObject("ItemTooltip/Tooltip/Name")->GetComponent<Label>()->Text(),
                  RosettaStone::Interpret(Screen()->Items()[index]->NameTag()));
        EXPECT_FALSE(panel.Overlaps(item));
        EXPECT_TRUE(Rect::FromCorners({0, 0}, Vec2(Screen::Size())).Contains(panel.Min()));
        EXPECT_LE(panel.Max().x, Screen::Width());
        EXPECT_LE(panel.Max().y, Screen::Height());
        // The tail's tip is over the entry, at its edge.
        EXPECT_NEAR(tail.Center().x, item.Center().x, 1);
        EXPECT_NEAR(above ? tail.y : tail.Max().y, above ? item.Max().y : item.y, 2);

        Stroke(driver, {4, 4});
        driver.Step();
        EXPECT_FALSE(FindObject("ItemTooltip"));
        return above;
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

// At each shape of screen, the tooltip of an entry in either row, at either end, points at that entry from beside it
// and keeps to the screen.
TEST_F(Hold, TheTooltipPointsAtTheEntryPressedFromBesideIt) {
    for (const Vec2Int& size : {Vec2Int{1280, 720}, Vec2Int{1024, 768}, Vec2Int{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        settings.windowSize = size;
        Restart();
        OpenHold();
        const auto& items = Screen()->Items();
        const size_t columns = std::ranges::count_if(items, [&](const auto& item) {
            return item->Owner().Position().y == items.front()->Owner().Position().y;
        });
        ASSERT_LT(columns, items.size());
        for (const size_t index : {size_t{0}, columns - 1, columns, items.size() - 1}) {
            SCOPED_TRACE(testing::Message() << "entry " << index);
            ShowsTooltipBeside(index);
        }
    }
}

// Starsteel's description takes two lines, which do not fit above the top row on a wide screen.
TEST_F(Hold, ATooltipWithoutRoomAboveItsEntryHangsBelowIt) {
    OpenHold(R"([{ "_ingredientID": 6, "_amount": 1 }])");
    ASSERT_EQ(Screen()->Items()[0]->NameTag(), Ingredient(6)->NameTag());
    EXPECT_FALSE(ShowsTooltipBeside(0));
}

TEST_F(Hold, EscapeClosesTheTooltipAndLeavesThePlayerInTheHold) {
    OpenHold();
    Play("tap Content/LootIcon(Clone)\nuntil shown ItemTooltip/Tooltip\nwait 0.6\nkey Escape\nwait 0.5");
    EXPECT_FALSE(IsShown("ItemTooltip"));
    EXPECT_TRUE(IsShown("Inventory/Frame/Hold"));
}

// Keys are named alone: neither the panel nor a description behind the name. Other screens have tooltips of their own.
TEST_F(Hold, AKeysTooltipShowsOnlyItsName) {
    OpenHold();
    const auto tooltip = FindObject("Inventory/ItemTooltip", Search::IncludeInactive)->GetComponent<IngredientTooltip>();
    const auto panel = FindObject("Inventory/ItemTooltip/Tooltip", Search::IncludeInactive)->GetComponent<Image>();
    const auto entry = RectTransform::Of(Screen()->Items()[0]->Owner());
    tooltip->Show("KeyCurrency", "KeyCurrency_Description", entry, true);
    EXPECT_FALSE(panel->IsEnabled());
    EXPECT_FALSE(IsShown("Inventory/ItemTooltip/Tooltip/Tail"));
    EXPECT_FALSE(IsShown("Inventory/ItemTooltip/Tooltip/Description"));
    EXPECT_TRUE(IsShown("Inventory/ItemTooltip/Tooltip/Name"));

    tooltip->Show(Screen()->Items()[0]->NameTag(), "", entry, false);
    EXPECT_TRUE(panel->IsEnabled());
    EXPECT_TRUE(IsShown("Inventory/ItemTooltip/Tooltip/Tail"));
    EXPECT_TRUE(IsShown("Inventory/ItemTooltip/Tooltip/Description"));
}

}  // namespace
