/*
 * Plays the market screen through scripted taps on a launched game and checks three views of one
 * stock against each other: the tiles on the page, the ids drawn into the save, and the player's
 * currencies and counters. A test first writes any changed configuration, then puts a save in
 * place and launches, since the game starts from both. After that it acts either by tapping or by
 * changing the save directly, and reads the result through the fixture's accessors.
 */
#include "engine/audio/audio.h"
#include "engine/system/files.h"
#include "engine/ui/controls/button.h"
#include "meta/market/currency_market_manager.h"
#include "meta/market/product.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/economy/store_configuration.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/character_save_list.h"
#include "shell/ui/common_purchase_element_controller.h"
#include "support/menu_test.h"

namespace {

class Market : public MenuTest {
protected:
    static std::string MarketSave() { return Files::Read(Driver::InRepository("tests/saves/market_open.qgv")); }

    // Puts the save in place before launching, then waits for the shelf, so a caller can read the
    // tiles at once. An edited save may be passed in; by default the starting balances are 1640
    // soft and 12 hard currency, on which the sums in the tests rest.
    void OpenMarket(std::string_view save = MarketSave()) {
        PutSaveInHome(save);
        LaunchToHub();
        Play("tap Dock/Market\nuntil shown Market/Pages/Wares/Shelf");
    }
    // Searches inactive objects too, so the page is found even when it is not showing. The result
    // is dereferenced unchecked, so the market must have been opened first.
    static Ref<CurrencyMarketManager> Page() {
        return FindObject("Market/Pages/Wares", Search::IncludeInactive)->GetComponent<CurrencyMarketManager>();
    }
    static RefreshSave& Stock() { return Save().Refreshables(); }
    static int Bounty() { return Save().GetCurrencyValue(ECurrencyType::SoftCurrency); }
    static int Runes() { return Save().GetCurrencyValue(ECurrencyType::HardCurrency); }
    static MainQuestStats& Quests() { return Save().GetMainQuestStats(); }
    // Renews the stock through the service alone, without touching the page, which lets a test
    // change the stock while the market is closed or a dialog is open.
    static void RefreshStore() {
        RefreshablesService::Instance()->Increment(RefreshablesConfiguration::Instance()->Get("store"));
    }
    // What the tiles show, one id per slot ("" for a hidden tile).
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        // A tile that is active but has no product also gives "", so the list keeps the slot order
        // and can be compared directly with the drawn ids in the save.
        for (const auto& tile : Page()->Tiles())
            ids.push_back(tile->Owner().IsActiveSelf() && tile->CurrentProduct() ? tile->CurrentProduct()->Id : "");
        return ids;
    }
};

TEST_F(Market, AShutMarketRefusesATapAudiblyAndStaysShut) {
    PutSaveInHome(Files::Read(Driver::InRepository("tests/saves/first_stage_won.qgv")));
    LaunchToHub();
    Play("tap Dock/Market");
    EXPECT_EQ(Audio::PlayingCount("event:/Interface/Denied"), 1);
    EXPECT_FALSE(FindObject("Market/Pages/Wares/Shelf"));
}

TEST_F(Market, AStockRenewedWhileTheMarketIsClosedShowsAtTheNextOpening) {
    OpenMarket();
    // One ware is bought first so that there is a sold mark to lose: the check that no tile is
    // bought would prove little on an untouched stock.
    Play("tap Ware1/Price/Buy\nuntil shown Dialog/Window/Ok\ntap Dialog/Window/Ok\nuntil shown Ware1/SoldOut");
    Play("tap Market/Header/Back\nuntil shown Hub/WorldMap");
    RefreshStore();
    Play("tap Dock/Market\nuntil shown Market/Pages/Wares/Shelf");

    EXPECT_EQ(Shown(), Stock().GetDrawnIds("store"));
    EXPECT_EQ(Shown().size(), 4u);
    for (const auto& tile : Page()->Tiles()) EXPECT_FALSE(tile->IsBought());
}

TEST_F(Market, TappingTheOpenTabRedrawsItsShelfFromTheSave) {
    OpenMarket();
    // Only the save is emptied here. The tab is already open, so the tap has to cause both the new
    // draw of four and the redrawing of the tiles.
    Stock().Find("store")->ClearDrawnIds();
    Play("tap Market/Tabs/Wares");

    EXPECT_EQ(Stock().GetDrawnIds("store").size(), 4u);
    EXPECT_EQ(Shown(), Stock().GetDrawnIds("store"));
}

TEST_F(Market, APurchaseConfirmedAfterTheStockWasRenewedIsCompletedOnceAndCounted) {
    OpenMarket();
    Play("tap Ware1/Price/Buy\nuntil shown Dialog/Window/Ok");
    // The stock changes between the question and its answer, so the purchase must complete with
    // the product that was asked about, not with whatever the slot holds now.
    RefreshStore();
    Play("tap Dialog/Window/Ok\nuntil gone Dialog");

    // The exact balance of 1400 shows a single charge of 240; a second charge would leave 1160.
    EXPECT_EQ(Bounty(), 1640 - 240);
    EXPECT_EQ(GlobalStatsManager::GetIngredientAmount(StoreConfiguration::Instance()->GetProduct("glowcap")->Reward.Ingredients.at(0).Ingredient()), 6);
    EXPECT_EQ(Quests().ItemsBoughtWithBounty().Value(), 1);
}

TEST_F(Market, ACancelledPurchaseTakesNothingAndABoughtWareCannotBeBoughtAgain) {
    OpenMarket();
    Play("tap Ware3/Price/Buy\nuntil shown Dialog/Window/Ok\ntap Dialog/Window/Cancel\nuntil gone Dialog");
    Play("tap Ware2/Price/Buy\nuntil shown Dialog/Window/Ok");
    Play("tap Dialog/Window/Ok\nuntil shown Ware2/SoldOut");

    // Ware3 was cancelled and Ware2 confirmed, so only the 220 of the second is missing from the
    // balance.
    EXPECT_EQ(Bounty(), 1640 - 220);
    EXPECT_TRUE(Stock().HasAlreadyBought("store", "loam"));
    EXPECT_FALSE(Stock().HasAlreadyBought("store", "coil"));
    EXPECT_FALSE(IsShown("Ware2/Price/Buy"));
}

TEST_F(Market, ASavedStockThatNoLongerFitsTheStoreIsDrawnAnew) {
    std::string save = MarketSave();
    // The quotes are part of the match, which makes it six characters long and keeps longer ids
    // containing the word untouched. The save must contain the id, because replace throws when
    // find returns npos.
    save.replace(save.find("\"coil\""), 6, "\"gone\"");
    OpenMarket(save);

    const auto ids = Stock().GetDrawnIds("store");
    EXPECT_EQ(ids.size(), 4u);
    // An empty id is allowed, as a slot may stay unfilled; any other id must be known to the
    // store.
    for (const auto& id : ids) EXPECT_TRUE(id.empty() || StoreConfiguration::Instance()->GetProduct(id)) << id;
    EXPECT_EQ(Shown(), ids);
}

TEST_F(Market, TheDrawLeavesOutWhatThePlayerCannotUseOrReachYet) {
    OpenMarket();
    Save().GetCharacterSaveList().GetCharacter(ECharacter::Torvel)->Level = CharacterSaveList::MAX_LEVEL;
    std::set<std::string> drawn;
    // The draws are random, so their ids are gathered over 60 rounds. The stock is cleared before
    // each one so that every round draws afresh.
    for (int draw = 0; draw < 60; ++draw) {
        Stock().ClearDrawnIds("store");
        Page()->SelectRandomItemsToShow(false);
        for (const auto& id : Stock().GetDrawnIds("store")) drawn.insert(id);
    }
    // Torvel is at the top level; the comet is not open yet.
    for (const char* id : {"luckyBolt", "rimeglass", "cinder"}) EXPECT_FALSE(drawn.contains(id)) << id;
    for (const char* id : {"smokedTea", "coil", "scrap"}) EXPECT_TRUE(drawn.contains(id)) << id;
}

TEST_F(Market, SlotsThatNoProductFitsStayEmptyUntilTheNextRefresh) {
    // The table asks for two epic slots and one uncommon slot, but Coil is the only product. It
    // fits the uncommon slot, so the draw is "", "", "coil" in the order of the table.
    WriteAsset("data/Collections/Store Configuration.json", R"({ "type": "StoreConfiguration",
        "ProductsToDraw": [{ "Rarity": "epic", "Currency": "SoftCurrency", "Count": 2 }, { "Rarity": "uncommon", "Count": 1 }],
        "CommonProducts": ["Products/Coil"] })");
    std::string save = MarketSave();
    // Cuts from the one key up to the next, which leaves valid JSON as long as the second follows
    // the first. Without a saved stock the store has to draw from the table above.
    save.erase(save.find("\"_refreshables\""), save.find("\"_miscSaveInfo\"") - save.find("\"_refreshables\""));
    OpenMarket(save);

    EXPECT_EQ(Stock().GetDrawnIds("store"), (std::vector<std::string>{"", "", "coil"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "coil"}));
}

// The first refresh of the day is free, then the table of costs is used up; only refreshes that happen count.
TEST_F(Market, RefreshesCostFreeThenRunesUntilBlockedAndOnlyThoseThatHappenCount) {
    WriteAsset("data/Collections/Refreshables Configuration.json", R"({ "type": "RefreshablesConfiguration",
        "Refreshables": [{ "Id": "store", "RefreshsPerDay": 1, "FreeUsesPerDay": 1 }, { "Id": "patrols" }, { "Id": "doubleRewards" }, { "Id": "dailyQuests" }],
        "RefreshCost": [{ "Value": 5, "Currency": "HardCurrency" }, { "Value": 10, "Currency": "HardCurrency" }, { "Value": 20, "Currency": "HardCurrency" }] })");
    OpenMarket();
    const auto press = [&] { Play("tap Restock/Button\nwait 0.1"); };
    press();
    EXPECT_EQ(Runes(), 12);
    press();
    EXPECT_EQ(Runes(), 7);
    EXPECT_EQ(Stock().GetRefreshCount("store"), 2);

    press();  // 10 Runes are more than 7.
    EXPECT_TRUE(IsShown("Dialog/Window/Ok"));
    Play("tap Dialog/Window/Ok\nuntil gone Dialog");
    // The refused press changes neither the balance, the count nor the lifetime statistic, so the
    // next price is still 10.
    EXPECT_EQ(Runes(), 7);
    EXPECT_EQ(Stock().GetRefreshCount("store"), 2);
    EXPECT_EQ(Quests().StoresRefreshed().Value(), 2);

    Save().AddCurrency(ECurrencyType::HardCurrency, 100);
    press();
    press();
    // The balance goes 12, 12, 7, 7, then 107 with the gift, 97 and 77. The four refreshes that
    // happened are one free and three paid, which uses up the costs and disables the button.
    EXPECT_EQ(Runes(), 107 - 10 - 20);
    EXPECT_EQ(Quests().StoresRefreshed().Value(), 4);
    EXPECT_FALSE(FindObject("Restock/Button")->GetComponent<Button>()->Interactable());
}

// With an advert for the price, the refresh waits for the advert to be watched, and its reward comes too.
TEST_F(Market, AnAdvertPricedRefreshHappensOnlyOnceTheAdvertIsWatched) {
    WriteAsset("data/Collections/Refreshables Configuration.json", R"({ "type": "RefreshablesConfiguration",
        "Refreshables": [{ "Id": "store", "RefreshsPerDay": 1 }, { "Id": "patrols" }, { "Id": "doubleRewards" }, { "Id": "dailyQuests" }],
        "RefreshCost": [{ "IsAd": true }] })");
    OpenMarket();
    Play("tap Restock/Button\nwait 0.1");  // Before the advert has loaded.
    EXPECT_TRUE(IsShown("Dialog/Window/Ok"));
    // The extra wait lets the advert load after the dialog is gone; the refused tap itself must
    // not have refreshed anything.
    Play("tap Dialog/Window/Ok\nuntil gone Dialog\nwait 0.6");
    EXPECT_EQ(Stock().GetRefreshCount("store"), 0);
    EXPECT_EQ(Quests().StoresRefreshed().Value(), 0);

    Play("tap Restock/Button\nwait 1.2");
    EXPECT_EQ(Stock().GetRefreshCount("store"), 1);
    EXPECT_EQ(Quests().StoresRefreshed().Value(), 1);
    // The 25 is the advert's own reward. The runes stay at 12 because the watched advert was the
    // whole price.
    EXPECT_EQ(Bounty(), 1640 + 25);
    EXPECT_EQ(Runes(), 12);
}

}  // namespace
