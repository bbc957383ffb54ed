/*
 * Follows adverts from loading to reward through the ads manager, with a mock that takes about
 * half a second to load and about one second to play. Tests ask for the store restock placement,
 * let time run to just before and just after those moments, and compare readiness, callbacks,
 * input blocking and currency. The reward is checked both in the live save and in the file.
 */
#include "engine/core/json.h"
#include "engine/ui/label.h"
#include "platform/ads/global_ads_manager.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/services/blocker_service.h"
#include "support/engine_test.h"

namespace {

class Ads : public EngineTest {
protected:
    // A new save for each test, so that the reward has a balance to go to.
    Ads() { GlobalStatsManager::GenerateNewSaveData(); }

    static GlobalAdsManager& Front() { return GlobalAdsManager::Instance(); }
    static AdData Restock() { return AdsConfiguration::Find("refreshStore"); }
    static int Bounty() { return GlobalStatsManager::GetPlayerSave().GetCurrencyValue(ECurrencyType::SoftCurrency); }
    int BountyOnDisk() const {
        return static_cast<int>(Json::Parse(Files::Read(SaveFile::PathFor(settings.profile))).At("_currencies").Items().at(0).AsInteger());
    }
    // Gives an empty text when no popup is up, so a comparison fails plainly instead of reading a
    // missing label.
    static std::string PopupText() {
        const auto shown = FindObject("Dialog/Window/Message/Description");
        return shown ? shown->GetComponent<Label>()->ShownText() : "";
    }
};

TEST_F(Ads, AnAdvertAskedForBeforeOneIsLoadedFailsAndLoadsOne) {
    int errors = 0;
    // Starts as "?" so that the empty text expected below can only have come from the callback.
    std::string error = "?";
    Front().ShowAd(Restock(), {}, [&](const std::string& text) { ++errors, error = text; });
    Step();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(PopupText(), "The video isn't ready yet. Try again in a moment.");
    // The failed request has itself started a load: not ready at 0.45 seconds, ready by 0.55.
    Run(0.45f);
    EXPECT_FALSE(Front().HasAdsToShow(Restock()));
    Run(0.1f);
    EXPECT_TRUE(Front().HasAdsToShow(Restock()));
}

TEST_F(Ads, AWatchedAdvertHoldsTheInputGrantsItsRewardSavesAndLoadsTheNext) {
    Front().LoadAd(Restock());
    Run(0.6f);
    const int before = Bounty();
    int watched = 0;
    Front().ShowAd(Restock(), [&](const AdData& ad) { watched += ad.Id == "refreshStore"; });
    // Adds 10 where the first callback adds 1, so a total of 1 shows which callback ran and that
    // it ran once.
    Front().ShowAd(Restock(), [&](const AdData&) { watched += 10; });  // Ignored while the first plays.
    Run(0.9f);
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    EXPECT_EQ(watched, 0);
    Run(0.2f);
    EXPECT_FALSE(BlockerService::Instance()->IsBlocking());
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Bounty(), before + 25);
    EXPECT_EQ(BountyOnDisk(), before + 25);
    // The advert is used up once watched. Nothing here asks for another, yet one is ready 0.6
    // seconds later.
    EXPECT_FALSE(Front().HasAdsToShow(Restock()));
    Run(0.6f);
    EXPECT_TRUE(Front().HasAdsToShow(Restock()));
}

TEST_F(Ads, LoadingWhenOneIsReadyAnswersAtOnceWithNoText) {
    Front().LoadAd(Restock());
    Run(0.6f);
    int errors = 0, loads = 0;
    // Counts a call only when its text is empty, so 1 means a single error without a message.
    Front().LoadAd(Restock(), [&] { ++loads; }, [&](const std::string& text) { errors += text.empty(); });
    Run(1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(loads, 0);
}

TEST_F(Ads, AnUnknownPlacementIsTheEmptyRecordAndSharesTheMocksReadiness) {
    const AdData unknown = AdsConfiguration::Find("nowhere");
    EXPECT_TRUE(unknown.IsNull());
    EXPECT_TRUE(unknown.Reward.IsEmpty());
    Front().LoadAd(Restock());
    Run(0.6f);
    EXPECT_TRUE(Front().HasAdsToShow(unknown));
}

}  // namespace
