/*
 * Drives the menu's quests screen and checks what claims do to the runes, the saved quest stats
 * and the rows on show. A test puts a save in place and opens the screen, collects the quest
 * buttons, presses them and lets frames run, then reads labels and the live save. Progress beyond
 * the stock save is made either by editing its text before the launch or by changing the live
 * stats and opening the screen again.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/daily_quests_manager.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/quest_button.h"
#include "meta/quests/quests_screen.h"
#include "progress/hub/collections_cache.h"
#include "support/menu_test.h"

namespace {

// The quests screen in the menu, from a save whose first daily quest (6 runes and 4 Scrap, to win 3 story missions)
// and first main quest (win stage 1-4) are done. The player has 20 runes.
class QuestsScreenTest : public MenuTest {
protected:
    static std::string SaveText() { return Files::Read(Driver::InRepository("tests/saves/daily_quests_open.qgv")); }

    // An empty text stands for the stock save. The save has to be in place before the launch,
    // which reads it.
    void OpenQuests(std::string_view save = "") {
        PutSaveInHome(save.empty() ? SaveText() : std::string(save));
        LaunchToHub();
        Play("tap Dock/Quests\nwait 1");
    }
    static std::vector<Ref<QuestButton>> Rows() {
        std::vector<Ref<QuestButton>> shown;
        for (const auto& row : FindComponent<QuestsScreen>()->Owner().GetComponentsInChildren<QuestButton>())
            shown.push_back(row);
        return shown;
    }
    static std::string Title(const Ref<QuestButton>& row) {
        return row->Owner().Find("Body/Title")->GetComponent<Label>()->Text();
    }
    // Calls the button itself instead of tapping at a position, so several presses can fall in one
    // frame.
    static void Press(const Ref<QuestButton>& row) { row->GetComponent<Button>()->Press(); }
    static int Runes() { return Save().GetCurrencyValue(ECurrencyType::HardCurrency); }
    static std::string Shown(std::string_view path) { return FindObject(path)->GetComponent<Label>()->Text(); }
};

TEST_F(QuestsScreenTest, NoPressesGrantTwiceNorAQuestThatIsNotDone) {
    OpenQuests();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // The second row is not done, and so lets taps through to the list.
    Press(rows[1]);
    Press(rows[0]);
    // Two presses share a frame and a third follows 0.1 seconds later. One claim may pay, so the
    // total is 20 + 6 = 26 runes.
    Press(rows[0]);
    Run(0.1f);
    Press(rows[0]);
    EXPECT_EQ(Runes(), 26);
    EXPECT_EQ(Save().GetMainQuestStats().DailyQuestsCompleted().Value(), 1);
    EXPECT_FALSE(Save().GetDailyQuestStats().HasAlreadyClaimed(1));
    Run(1);
    EXPECT_FALSE(rows[0]->Owner().IsActive());
}

TEST_F(QuestsScreenTest, TheRunesFlyToTheHeaderWhichCountsUpOneByOne) {
    OpenQuests();
    Press(Rows().front());
    std::vector<int> counted;
    for (int frame = 0; frame < 240; ++frame, Step()) {
        const int shown = std::stoi(Shown("RankHeader/Bar/Runes/Label"));
        // Repeats are dropped, so the list holds each number the header showed. A jump from 21 to
        // 23 would leave out 22 and fail the comparison below.
        if (counted.empty() || counted.back() != shown) counted.push_back(shown);
    }
    EXPECT_EQ(counted, (std::vector<int>{20, 21, 22, 23, 24, 25, 26}));
    EXPECT_FALSE(FindObject("RunesTooltip/Container"));
}

TEST_F(QuestsScreenTest, EveryMainRowClaimedWhileAnotherFoldsOpensOnItsNextStep) {
    // Three daily quests claimed: the second main quest is done too.
    std::string save = SaveText();
    // Replacing 0 characters inserts the text before the match. If the two keys stopped being
    // neighbours in the save, find would return npos and replace would throw.
    save.replace(save.find("\"_isViewed\": true, \"_stageProgression\""), 0,
                 "\"_dailyQuestsCompleted\": { \"_value\": 3 }, ");
    OpenQuests(save);
    Play("tap Tabs/Main\nwait 0.5");
    const auto rows = Rows();
    EXPECT_EQ(Title(rows[0]), "Win stage 1-4 on Normal  (1/1)");
    Press(rows[0]);
    // Three frames are too few for the first row to finish folding, so the two claims overlap.
    Step(3);
    Press(rows[1]);
    Run(1.5f);
    EXPECT_TRUE(rows[0]->Owner().IsActive() && rows[1]->Owner().IsActive());
    EXPECT_EQ(Title(rows[0]), "Win stage 1-10 on Normal  (0/1)");
    EXPECT_EQ(Title(rows[1]), "Claim 10 daily quests  (3/10)");
    EXPECT_EQ(Runes(), 40);
    EXPECT_EQ(Save().GetMainQuestStats().GetStatAt(GlobalStatsManager::AllMainQuestsCollection()->GetQuestById(3))->index, 1);
}

TEST_F(QuestsScreenTest, TheLastDailyClaimShowsTheCountdownInPlaceOfTheRows) {
    OpenQuests();
    for (const DailyQuestClaimStats& entry : Save().GetDailyQuestStats().TodayDailyQuest()) {
        const auto quest = CollectionsCache::DailyQuestCollection()->GetQuestById(entry.questId);
        DailyQuestsManager::GetDailyQuestDataStat(*quest)->SetValue(quest->Amount());
    }
    Play("tap Header/Back\nwait 0.5\ntap Dock/Quests\nwait 1");
    // The rows are collected once, before any is claimed. The countdown must still be hidden ahead
    // of each press, the last one included.
    for (const auto& row : Rows()) {
        EXPECT_FALSE(IsShown("Board/AllDone"));
        Press(row);
        Run(0.5f);
    }
    EXPECT_TRUE(Save().GetDailyQuestStats().HasAllQuestsCompleted());
    EXPECT_THAT(Shown("Board/AllDone"), testing::StartsWith("New quests in 19h"));
    EXPECT_FALSE(IsShown("Pivot/Timer"));
}

}  // namespace
