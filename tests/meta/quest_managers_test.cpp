/*
 * Checks how daily and main quests are chosen, watched, announced and claimed when the save's
 * counters change. The managers are built on small canvases over a new game, and the tests drive
 * them by setting counters in the save rather than by playing. A counter reaching its goal marks
 * the quest as shown in the save at once, while the notice appears only as time runs, so checks of
 * notices come after Run. Some tests install another save midway, after which the managers must
 * follow the new save's counters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "combat/damage/element.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/daily_quests_manager.h"
#include "meta/quests/main_quest_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/main_quests_manager.h"
#include "progress/hub/collections_cache.h"
#include "support/game_test.h"

namespace {

using Hub = GlobalStatsManager;

// Counts the copies made from the notice template at this moment, so it falls back to zero once
// notices have gone.
int Notices() { return static_cast<int>(FindObjects("Area/Notice(Clone)").size()); }

// The managers on their own canvases, as the menu has them, over a new game.
class QuestManagers : public GameTest {
protected:
    // Habit has three steps, at 1, 5 and 10 daily quests. Dungeons has three steps of one each,
    // and Late has a single step of two that opens only at level 3 of the comet area.
    QuestManagers() {
        // Three quests of our own, so that the numbers here stay when the game's quests change.
        WriteAsset("data/Collections/[Collection] MainQuest.json", R"({ "type": "MainQuestDataCollection", "_mainQuests": [
            { "name": "Habit", "type": "MainQuestData", "_id": 3, "_questType": "CompleteDailyQuests",
              "_localizationKey": "main_daily", "_amount": [1, 5, 10],
              "_questReward": [{ "HardCurrencyDrop": { "_count": 1 } }, { "HardCurrencyDrop": { "_count": 2 } },
                               { "HardCurrencyDrop": { "_count": 3 } }] },
            { "name": "Dungeons", "type": "MainQuestData", "_id": 9, "_questType": "CompleteQuorinDungeons",
              "_localizationKey": "main_dungeons", "_amount": [1, 1, 1],
              "_questReward": [{ "HardCurrencyDrop": { "_count": 1 } }, { "HardCurrencyDrop": { "_count": 1 } },
                               { "HardCurrencyDrop": { "_count": 1 } }] },
            { "name": "Late", "type": "MainQuestData", "_id": 20, "_questType": "OwnQuorins", "_localizationKey": "main_quorins",
              "_startsAppearingAtArea": "comet", "_startsAppearingAtLevel": 3, "_amount": [2],
              "_questReward": [{ "HardCurrencyDrop": { "_count": 1 } }] }] })");
    }

    // The fields are pasted into the manager's JSON object right after the template path, so a
    // non-empty string must begin with a comma. The step lets the manager start before the caller
    // uses it.
    Ref<SceneObject> Make(const std::string& manager, const std::string& fields = "") {
        const auto object = Build(R"({"template": "menu/quest_notices", "components": {")" + manager +
                                  R"(": {"_questNotification": "Area/Notice")" + fields + "}}}");
        Step();
        return object;
    }
    Ref<DailyQuestsManager> MakeDaily() {
        return Make("DailyQuestsManager", R"(, "RefreshableId": "dailyQuests")")->GetComponent<DailyQuestsManager>();
    }
    Ref<MainQuestsManager> MakeMain() { return Make("MainQuestsManager")->GetComponent<MainQuestsManager>(); }

    static DailyQuestStats& Day() { return Save().GetDailyQuestStats(); }
    static MainQuestStats& Lifetime() { return Save().GetMainQuestStats(); }
    // The collection is ordered by id, starting at 1. The tests rely on this when they look up a
    // saved id with at(id - 1).
    static const std::vector<Ref<DailyQuestData>>& DailyData() {
        return CollectionsCache::DailyQuestCollection()->DailyQuests();
    }
    static Ref<MainQuestData> Quest(int id) { return Hub::AllMainQuestsCollection()->GetQuestById(id); }
    // Reads the ids from whichever save is in use at the time of the call, so a result taken
    // earlier can be compared with the state after a change.
    static std::vector<int> TodaysIds() {
        std::vector<int> ids;
        for (const auto& entry : Day().TodayDailyQuest()) ids.push_back(entry.questId);
        return ids;
    }
    // Takes five quests in a row starting at this index, so at least five must follow it:
    // SetDay(3) takes the indices 3 to 7.
    static void SetDay(int first) {
        Day().SetTodaysDailyQuest({DailyData().begin() + first, DailyData().begin() + first + 5});
    }
    // Another save comes into use, as when the cloud's side of a conflict is kept. It is got ready as a repaired
    // save, and then installed again.
    static void InstallNewSave(const Callback<void()>& prepare) {
        auto save = std::make_shared<PlayerSave>();
        save->NewGame();
        Hub::LoadFromExternal(save);
        Hub::ExecuteSaveInitializer();
        prepare();
        Hub::ExecuteSaveInitializer();
    }
};

TEST_F(QuestManagers, ADayIsFiveQuestsOfTheAreaReachedWithItsBossElementAndChestsDrawnFromThere) {
    const auto manager = MakeDaily();
    // Nine open stages still count as area 0 and thirty as area 2. Several days are drawn for
    // each, because the choice is random.
    for (const auto& [stagesOpen, area] : {std::pair{9, 0}, std::pair{30, 2}}) {
        Hub::UnlockStages(stagesOpen);
        for (int day = 0; day < 15; ++day, Step()) {
            manager->SetUpDailyQuests();
            const std::vector<int> ids = TodaysIds();
            // A set drops repeats, so a size of five means five different quests.
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 5u);
            for (const int id : ids) {
                const DailyQuestData& quest = *DailyData().at(id - 1);
                EXPECT_LE(static_cast<int>(quest.StartsAppearingAtArea()), area) << quest.Name();
                if (quest.IsKillEnemiesQuest() && quest.RequirementElement()) {
                    // The element of the day may come from any area up to the one reached, so the
                    // allowed elements are joined over all of them.
                    std::set<int> reachable;
                    for (int i = 0; i <= area; ++i) {
                        for (const EElement element : quest.ElementsByArea().at(i).Elements())
                            reachable.insert(static_cast<int>(element));
                    }
                    EXPECT_TRUE(reachable.contains(Day().DailyElement().Value()));
                }
                if (quest.QuestType() == EDailyQuestType::OpenChests) {
                    // Chests are asked for from an area before the one reached: 0 or 1 when that
                    // is area 2. In area 0 there is none before it, and the maximum with 1 leaves
                    // area 0 itself.
                    EXPECT_LT(static_cast<int>(Day().ChestsArea()), std::max(area, 1));
                }
                if (quest.IsCompleteMissionsQuest() && quest.IsBoss()) {
                    EXPECT_EQ(Day().DailyBossName(), "BossGrebbleName");
                }
            }
        }
    }
}

// A quest to rank up a Quorin, or to win patrols or dungeon floors, is offered only to a player who can do it.
TEST_F(QuestManagers, ADayOffersNothingThatThePlayerCannotDoYet) {
    const auto manager = MakeDaily();
    Hub::UnlockStages(30);
    // Gathers all kinds and modes seen over 40 days. The sets are new on each call, so the second
    // result holds nothing left from the first.
    const auto offered = [&] {
        std::set<EDailyQuestType> kinds;
        std::set<EGameMode> modes;
        for (int day = 0; day < 40; ++day, Step()) {
            manager->SetUpDailyQuests();
            for (const int id : TodaysIds()) {
                const DailyQuestData& quest = *DailyData().at(id - 1);
                kinds.insert(quest.QuestType());
                if (quest.IsCompleteMissionsQuest()) modes.insert(quest.Mode());
            }
        }
        return std::pair{kinds, modes};
    };
    auto [kinds, modes] = offered();
    EXPECT_FALSE(kinds.contains(EDailyQuestType::UpgradeQuorinRank));
    EXPECT_FALSE(kinds.contains(EDailyQuestType::ReachQuorinDungeonFloor));
    EXPECT_FALSE(modes.contains(EGameMode::patrols));
    EXPECT_TRUE(modes.contains(EGameMode::boss)) << "the bosses behind are there to beat again";

    Hub::ReceiveQuorin(Hub::GetQuorin(1) ? Hub::GetQuorin(1)->Data() : nullptr);
    Hub::ReceiveCurrency(ECurrencyType::Allegiance, 1'000'000);
    // Assigns both sets again, so the checks below concern only the days drawn after the Quorin
    // and the allegiance were received.
    std::tie(kinds, modes) = offered();
    EXPECT_TRUE(kinds.contains(EDailyQuestType::UpgradeQuorinRank));
    EXPECT_TRUE(kinds.contains(EDailyQuestType::ReachQuorinDungeonFloor));
    EXPECT_TRUE(modes.contains(EGameMode::patrols));
}

TEST_F(QuestManagers, TheSavedDayIsKeptAndEverySaveThatComesIntoUseIsFollowed) {
    // The day is written before the manager exists, so the manager finds it at its start and must
    // not draw over it.
    SetDay(0);
    const std::vector<int> saved = TodaysIds();
    const auto manager = MakeDaily();
    EXPECT_EQ(TodaysIds(), saved);

    InstallNewSave([] { SetDay(3); });
    const std::vector<Ref<DailyQuestData>> expected(DailyData().begin() + 3, DailyData().begin() + 8);
    // Only the first five entries are compared, as the manager's list may be longer than a day's
    // quests.
    EXPECT_EQ(std::vector(manager->DailyQuests().begin(), manager->DailyQuests().begin() + 5), expected);
    // The new save's counters are the ones watched.
    const DailyQuestData& first = *expected.front();
    // The counter is looked up after the new save was installed, so it belongs to that save. Had
    // the manager kept watching the old one, nothing would be marked or announced.
    DailyQuestsManager::GetDailyQuestDataStat(first)->SetValue(first.Amount());
    EXPECT_TRUE(Day().HasBeenShown(0));
    Run(0.5f);
    EXPECT_EQ(Notices(), 1);

    // A save without a day gets one at once.
    InstallNewSave([] { EXPECT_THAT(TodaysIds(), testing::Each(testing::Gt(0))); });
}

TEST_F(QuestManagers, ADailyQuestIsAnnouncedOnceADay) {
    SetDay(0);
    MakeDaily();
    IntState& story = Day().CompletedStoryMissions();
    const int goal = DailyData().front()->Amount();
    // The goal is reached, left and reached again before any time passes. The second time must not
    // queue another notice, because the quest is already marked as shown.
    story.SetValue(goal);
    story.SetValue(0);
    story.SetValue(goal);
    Run(0.5f);
    EXPECT_EQ(Notices(), 1);
    Day().ClaimQuest(DailyData().front());
    story.SetValue(goal + 1);
    // Four seconds are enough for the first notice to leave, so a count above zero would mean that
    // claiming the quest or passing its goal had announced it again.
    Run(4);
    EXPECT_EQ(Notices(), 0);
    // Claiming the daily quest raises this lifetime counter, which is the one that the Habit quest
    // follows.
    EXPECT_EQ(Lifetime().DailyQuestsCompleted().Value(), 1);
}

TEST_F(QuestManagers, NoticesDoneAtOnceSlideInOneAfterAnother) {
    SetDay(0);
    MakeDaily();
    const auto main = MakeMain();
    Hub::UnlockStages(9);
    main->UnlockMainQuests();
    // A won run: a story mission, and its first daily claim for the main quest.
    Day().CompletedStoryMissions().SetValue(DailyData().front()->Amount());
    Day().BountyCollected().SetValue(DailyData().at(1)->Amount());
    Lifetime().DailyQuestsCompleted().SetValue(1);
    std::set<std::string> titles;
    for (int turn = 0; turn < 3; ++turn) {
        // The first look comes shortly after the start and the others 3.2 seconds apart, each
        // landing while exactly one notice is up. A change to how long a notice stays needs new
        // times here.
        Run(turn == 0 ? 0.6f : 3.2f);
        const auto shown = FindObjects("Area/Notice(Clone)/Body/Title");
        ASSERT_EQ(shown.size(), 1u) << turn;
        titles.insert(shown.front()->GetComponent<Label>()->Text());
    }
    // Three different titles show that each quest had its turn and none was announced twice.
    EXPECT_EQ(titles.size(), 3u);
    Run(3.5f);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(QuestManagers, AMainQuestIsAnnouncedOnceAndClaimedStepByStepToItsEnd) {
    const auto manager = MakeMain();
    manager->UnlockMainQuests();
    const auto habit = Quest(3);
    IntState& claims = Lifetime().DailyQuestsCompleted();
    // Before the daily quests open, nothing is tested.
    claims.SetValue(1);
    EXPECT_FALSE(Lifetime().HasBeenShown(habit));

    Hub::UnlockStages(9);
    // The counter goes back to 0 so that the goal of 1 is reached anew now that the daily quests
    // are open.
    claims.SetValue(0);
    claims.SetValue(1);
    Run(0.5f);
    EXPECT_EQ(Notices(), 1);
    // Down where it is read, it hangs below the band of 88 at the top, which holds a screen's title or the hub's logo.
    Run(0.3f);
    const auto notice = RectTransform::Of(*FindObjects("Area/Notice(Clone)").front());
    EXPECT_LE(notice->AnchoredPosition().y, -88);
    Lifetime().ClaimQuest(habit);
    EXPECT_EQ(Lifetime().GetStatAt(habit)->index, 1);

    // This reaches the second goal of 5. The quest was announced at its first step, so it stays
    // silent and only counts as a completed quest to claim.
    claims.SetValue(5);
    Run(4);
    EXPECT_EQ(Notices(), 0);
    EXPECT_TRUE(Lifetime().HasAnyNewCompletedQuest());
    Lifetime().ClaimQuest(habit);
    Lifetime().ClaimQuest(habit);
    const auto entry = Lifetime().GetStatAt(habit);
    // The counter is still 5 while the last goal is 10, yet after the third claim the entry is
    // claimed with its index at the end, and IsCompleted holds for that index.
    EXPECT_TRUE(entry->isClaimed && entry->isIndexMaxedOut());
    EXPECT_TRUE(MainQuestsManager::IsCompleted(habit, entry->index));
}

TEST_F(QuestManagers, AMainQuestClaimedToItsEndUnannouncedStaysQuiet) {
    const auto manager = MakeMain();
    manager->UnlockMainQuests();
    const auto habit = Quest(3);
    // Ten covers all three goals, and every step is claimed while the daily quests are still
    // closed, so the quest never had a chance to be announced.
    Lifetime().DailyQuestsCompleted().SetValue(10);
    for (int step = 0; step < habit->Count(); ++step) Lifetime().ClaimQuest(habit);

    Hub::UnlockStages(9);
    // Both ways to an announcement are tried: a change of the watched counter and a direct check.
    Lifetime().DailyQuestsCompleted().PlusOne();
    manager->CheckMainQuestCompletion();
    Run(0.5f);
    EXPECT_FALSE(Lifetime().HasBeenShown(habit));
    EXPECT_EQ(Notices(), 0);
}

// A notice tells of what has just happened: a goal reached before the quests could watch it, or before its quest
// opened, is there to be claimed, and no later change of its counter announces it long after.
TEST_F(QuestManagers, AMainQuestDoneBeforeItCouldBeAnnouncedStaysQuiet) {
    const auto habit = Quest(3);
    const auto late = Quest(20);
    Hub::UnlockStages(9);
    Lifetime().Unlock(habit);
    // Four is past Habit's first goal of 1, and the two Quorins below meet Late's goal of 2. Both
    // are set before the manager exists, so it sees neither goal being reached.
    Lifetime().DailyQuestsCompleted().SetValue(4);
    Lifetime().QuorinsOwned().SetValue(2);
    const auto manager = MakeMain();
    Hub::UnlockStages(14);
    manager->UnlockMainQuests();
    // Late must be open by now, or the silence below would prove nothing about it.
    ASSERT_EQ(Lifetime().GetStatAt(late)->index, 0);

    // The counters go from 4 to 5 and from 2 to 3, both already past the goal of the current step.
    // That 5 is also Habit's second goal does not matter while its index is 0.
    Lifetime().DailyQuestsCompleted().PlusOne();
    Lifetime().QuorinsOwned().PlusOne();
    Run(0.5f);
    EXPECT_EQ(Notices(), 0);
    EXPECT_TRUE(MainQuestsManager::IsCompleted(habit, 0) && MainQuestsManager::IsCompleted(late, 0));
}

TEST_F(QuestManagers, ADungeonQuestWithEveryStepClaimedReadsItsLastDifficulty) {
    const auto dungeons = Quest(9);
    Lifetime().Unlock(dungeons);
    // With three steps the valid indices are 0 to 2, so 3 means that all are claimed. The counter
    // is set at 2, the last difficulty, and the 4 read back shows that the progress falls back to
    // that one.
    Lifetime().GetStatAt(dungeons)->index = 3;
    Lifetime().TotalQuorinDungeonsCompleted().at(2).SetValue(4);
    // Starting watches every counter; a step past the list would be an error here.
    MakeMain();
    EXPECT_EQ(MainQuestsManager::GetProgression(dungeons), 4);
}

TEST_F(QuestManagers, AMainQuestOpensWhenTheProgressReachesItsAreaAndStage) {
    const auto manager = MakeMain();
    const auto late = Quest(20);
    // An index of -1 means not yet open and 0 means open at the first step. The values 13 and 14
    // lie on either side of the threshold, and they must rise because one save is used for all
    // three.
    for (const auto& [stagesOpen, opens] : {std::pair{9, false}, std::pair{13, false}, std::pair{14, true}}) {
        Hub::UnlockStages(stagesOpen);
        manager->UnlockMainQuests();
        EXPECT_EQ(Lifetime().GetStatAt(late)->index, opens ? 0 : -1) << stagesOpen;
    }
}

TEST_F(QuestManagers, AMainQuestFollowsTheSaveThatComesIntoUse) {
    MakeMain();
    // The manager was started on the old save. The quest is unlocked while the new one is being
    // prepared, so the second pass finds it open and watches its counter.
    InstallNewSave([] {
        Hub::UnlockStages(9);
        Lifetime().Unlock(Quest(3));
    });
    Lifetime().DailyQuestsCompleted().SetValue(1);
    // The mark is set as soon as the counter changes, so no time has to run before this check.
    EXPECT_TRUE(Lifetime().HasBeenShown(Quest(3)));
}

}  // namespace
