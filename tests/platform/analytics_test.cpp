// The analytics events that real play sends, with what each carries.
#include "engine/core/json.h"
#include "engine/system/publisher/analytics.h"
#include "progress/quorins/quorin_data.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_items.h"
#include "support/menu_test.h"
#include "support/run_test.h"

namespace {

// Each event as its name and payload, such as `LEVEL_FAIL {"level_id":0,"game_mode":"story"}`.
std::vector<std::string> EventsSent() {
    // Without a log file nothing has been sent, and the list is empty. Otherwise the whole log is
    // read again on each call, so the result covers everything since the test began, not just what
    // is new.
    std::vector<std::string> events;
    if (!Files::Exists(Analytics::LogFile())) return events;
    const std::string log = Files::Read(Analytics::LogFile());
    // Takes only lines that end in a newline, so an unfinished last line is left out.
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        const Json line = Json::Parse(log.substr(start, end - start));
        // The payload is compared as text, so the order of its keys matters to the expected
        // strings as well as their values.
        events.push_back(line.At("event").AsString() + " " + line.At("data").Dump());
    }
    return events;
}

class AnalyticsInARun : public RunTest {};

TEST_F(AnalyticsInARun, AFirstWinAndAQuorinFoundOnTheWayAreSentOnceAndAReplayedWinIsNot) {
    StartStage();
    // Hands over the Quorin as loot during the run, so its unlock event comes before the one for
    // the win.
    GlobalLootManager::GetItem(std::make_shared<LootQuorin>(Resources::Load<QuorinData>("Quorins/Wink")));
    WinRun();
    Play("until shown Continue\nwait 0.6\ntap Continue\nuntil scene MainMenu");
    const std::vector<std::string> firstWin = {
        R"(UNLOCK_QUORIN {"quorin_id":"2","stage_progression":2})",
        R"(LEVEL_SUCCESS {"level_id":0,"game_mode":"story"})",
    };
    EXPECT_EQ(EventsSent(), firstWin);

    StartStage();
    WinRun();
    // The list from the first win must be unchanged: winning the same stage again adds no second
    // LEVEL_SUCCESS.
    EXPECT_EQ(EventsSent(), firstWin);
}

TEST_F(AnalyticsInARun, ALossAtTheFrontierIsSent) {
    StartStage();
    KillPlayer();
    Play("until shown Window/GiveUp\nwait 2\ntap Window/GiveUp");
    // The run has to be over before the log is read, otherwise a missing event could just mean
    // that the script stopped short.
    ASSERT_TRUE(HasEnded());
    EXPECT_EQ(EventsSent(), std::vector<std::string>{R"(LEVEL_FAIL {"level_id":0,"game_mode":"story"})"});
}

class AnalyticsInTheMenu : public MenuTest {};

TEST_F(AnalyticsInTheMenu, CraftingRankingAndUpgradingAWeaponEachSendTheirEvent) {
    Play("include tests/play/crafting.play");
    // The script crafts, ranks up and upgrades in that order, and the three events must appear in
    // it, with nothing between them.
    EXPECT_EQ(EventsSent(),
              (std::vector<std::string>{
                  R"(CRAFT_WEAPON {"weapon_id":"Mudslinger","stage_progression":3})",
                  R"(WEAPON_RANK_UPGRADE {"weapon_id":"Mudslinger","rank":1,"stage_progression":3})",
                  R"(WEAPON_STAT_UPGRADE {"weapon_id":"Mudslinger","weapon_trait":"CriticalChance","upgrade_level":1,"stage_progression":3})",
              }));
}

TEST_F(AnalyticsInTheMenu, RankingUpAQuorinSendsTheRankItLeft) {
    Play("include tests/play/quorin_rank_up.play");
    // The event carries rank 0, the rank before the change, although the Quorin is at rank 1 by
    // then.
    EXPECT_EQ(EventsSent(),
              std::vector<std::string>{R"(QUORIN_RANK_UPGRADE {"quorin_id":"0","rank":0,"stage_progression":5})"});
}

}  // namespace
