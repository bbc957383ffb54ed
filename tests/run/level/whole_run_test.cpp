// Runs from the loading cover to the end screen, and what each leaves in the save file.
#include "combat/weapons/player_runtime_stats.h"
#include "enemies/power_ups/power_up_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/characters/character_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/stages/difficulty_data.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_items.h"
#include "run/static_event_router.h"
#include "support/run_test.h"

namespace {

// Keeps its own tally of the soft currency picked up, so a test can compare the save file with
// what the player was given during the run.
class WholeRun : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StaticEventRouter::OnCollectLootCurrency().Register([this](const MessageTypes::CollectLootCurrency& pickup) {
            // Pickups of other currencies arrive through the same event and stay out of the tally.
            if (pickup.currencyType == ECurrencyType::SoftCurrency) bountyPickedUp += pickup.amount;
        });
        bountyBefore = Save().GetCurrencyValue(ECurrencyType::SoftCurrency);
    }

    // The sum is exact: with 25 picked up the saved amount must be 25 higher, where a lost pickup
    // leaves it short and banking twice makes it 50. The first check keeps a run without any
    // pickup from passing as 0 == 0.
    void ExpectBountySavedOnce() {
        EXPECT_GT(bountyPickedUp, 0);
        EXPECT_EQ(SaveOnDisk()->GetCurrencyValue(ECurrencyType::SoftCurrency), bountyBefore + bountyPickedUp);
    }
    // The coins come on top of whatever the enemies drop, so a test does not depend on their
    // drops. GetItem receives a copy of the same 25.
    void PickUpSomeBounty() {
        ClearSection();
        LootCurrency coins(ECurrencyType::SoftCurrency, 25);
        coins.Collect();
        GlobalLootManager::GetItem(std::make_shared<LootCurrency>(coins));
    }

    int bountyBefore = 0;
    // Adds up over the whole test and is not reset when a new run starts.
    int bountyPickedUp = 0;
};

class WholeRunWith : public WholeRun, public testing::WithParamInterface<std::string> {};

TEST_P(WholeRunWith, TheFirstStageIsWonAndItsLootIsSavedOnce) {
    StartStage();
    // The parameter is pasted into the command, so each value must be a device name that the fight
    // command knows.
    Play("fight with " + GetParam() + " to win");
    ExpectBountySavedOnce();
    EXPECT_TRUE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(1));

    // Goes on to the menu and saves again there: loot that was still pending after the win would
    // now be added a second time.
    Play("until shown Rewards/Continue\nwait 1\ntap Rewards/Continue\nuntil scene MainMenu");
    GlobalStatsManager::SaveGame();
    ExpectBountySavedOnce();
}

// The values also serve as the names of the tests, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, WholeRunWith, testing::Values("touch", "keys", "gamepad"),
                         [](const auto& info) { return info.param; });

TEST_F(WholeRun, ARevivedPlayerHasTheirQuorinsAndASecondDeathEndsTheRun) {
    constexpr int Second = 1;
    const auto thump = Resources::Load<QuorinData>("Quorins/Thump");
    // Received before it is fitted to the second character, so that the player owns it; GetQuorin
    // reads its Amount() further down.
    GlobalStatsManager::ReceiveQuorin(thump);
    Save().GetCharacterSaveList().GetCharacter(Second)->UnlockNow();
    Save().SetQuorin(Second, 0, thump);
    StartStage();
    ClearSection();

    KillPlayer();
    Play("until shown Cards/Card1\nwait 2\ntap Cards/Card1\nwait 0.5");
    const auto second = GlobalStatsManager::AllCharacters().at(Second);
    EXPECT_EQ(Player().GetCharacterSheet(), second);
    EXPECT_FALSE(Player().Stats()->Dead());
    // The bonus is a share of the base: with an Amount() of 0.1, a base of 200 would become 220. A
    // player revived without the quorin would miss that by far more than the tolerance of 1.
    EXPECT_NEAR(Player().Stats()->MaxHealth(), second->Health() * (1 + GlobalStatsManager::GetQuorin(thump)->Amount()), 1);
    const Vec2 fallenAt = Player().Owner().Position2D();
    Play("key D 0.3");
    // Moving half a unit to the right shows that the controls obey the new character.
    EXPECT_GT(Player().Owner().Position().x, fallenAt.x + 0.5f);

    // The one revive is spent, so this death must lead to the end screen with no offer to give up
    // or go on.
    KillPlayer();
    ASSERT_TRUE(RunUntil(HasEnded));
    EXPECT_FALSE(EndGameSceneManager::PlayerWon());
    EXPECT_FALSE(FindObject("Window/GiveUp"));
}

TEST_F(WholeRun, DecliningTheReviveLosesTheStageAndKeepsTheLoot) {
    StartStage();
    PickUpSomeBounty();
    KillPlayer();
    Play("until shown Window/GiveUp\nwait 2\ntap Window/GiveUp");
    ASSERT_TRUE(HasEnded());
    EXPECT_FALSE(EndGameSceneManager::PlayerWon());
    ExpectBountySavedOnce();
    // Stages count from 0, so index 1 is the second stage, which a lost first stage must leave
    // locked.
    EXPECT_FALSE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(1));
}

TEST_F(WholeRun, QuittingKeepsTheLootAndIsNeverAWin) {
    StartStage();
    PickUpSomeBounty();
    Play("key Escape\nwait 0.5\ntap Window/Quit");
    // At this pace the wait for the won screen would be over before the cover has closed.
    Time::SetScale(4);
    EXPECT_FALSE(RunUntil(HasEnded, 0.7f));
    Time::SetScale(1);
    Play("until scene MainMenu");
    ExpectBountySavedOnce();
    EXPECT_FALSE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(1));
}

TEST_F(WholeRun, FallingOnTheLastPortalIsAWinAndNothingElse) {
    StartSections({"sections/planet/landing"});
    ClearSection();
    Player().Owner().SetPosition(Level().Portal()->Owner().Position());
    // The player has touched the portal and dies before the win is shown. The 8 seconds that
    // follow leave time for a revive popup or a second end screen to turn up, and neither may.
    Run(0.3f);
    KillPlayer();
    Run(8);
    EXPECT_EQ(FindComponents<EndGameSceneManager>().size(), 1);
    EXPECT_TRUE(EndGameSceneManager::PlayerWon());
    EXPECT_FALSE(FindObject("Window/GiveUp"));
}

TEST_F(WholeRun, ABossStageIsWonThroughTheBossDeath) {
    // The argument is a count and the stage an index, so the + 1 is what includes the boss stage
    // itself.
    GlobalStatsManager::UnlockStages(FirstBossStage + 1);
    StartStage(FirstBossStage);
    ASSERT_EQ(Level().AliveEnemies().size(), 1);
    EXPECT_TRUE(FindObject("BossLifebar"));
    Kill(Level().AliveEnemies().front()->GetComponent<StatsController>());
    // The boss is dead, but the portal does not open in the same moment; the fight command below
    // sees the run through from here.
    EXPECT_FALSE(IsPortalOpen());

    Play("fight to win");
    ExpectBountySavedOnce();
    EXPECT_TRUE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(FirstBossStage + 1));
    EXPECT_EQ(GlobalStatsManager::CutsceneAfterGame(), ECutsceneAfterGame::none);
}

TEST_F(WholeRun, OnlyTheLastBossLeadsToTheEnding) {
    // The stage is started and not won, so the cutscene to follow is settled before the outcome.
    // The first boss stage, checked above, has none.
    StartStage(44);
    EXPECT_EQ(GlobalStatsManager::CutsceneAfterGame(), ECutsceneAfterGame::ending);
}

TEST_P(WholeRunWith, ADungeonIsWonWithItsPowerUpsAndCountsForTheQuests) {
    Save().GetDailyQuestStats().MaxQuorinDungeonFloorReached().SetValue(7);
    StartDungeon();
    Play("fight with " + GetParam() + " to win");
    // None on the first floor, one on the second, and a double pick on the third.
    EXPECT_EQ(Player().GetPowerUpController()->EquipedPowerUps().size(), 3);

    const auto saved = SaveOnDisk();
    EXPECT_TRUE(saved->GetMainQuestStats().QuorinDungeonProgression().at(0).Areas.at(0).Value());
    EXPECT_EQ(saved->GetMainQuestStats().TotalQuorinDungeonsCompleted().at(0).Value(), 1);
    // A three-floor run leaves the deeper floor of an earlier run standing.
    EXPECT_EQ(saved->GetDailyQuestStats().MaxQuorinDungeonFloorReached().Value(), 7);
}

TEST_F(WholeRun, ADungeonGrowsTougherByFloorAndTierAndCanBeWonAtTheTopDifficulty) {
    Save().SetDifficulty(3);
    StartDungeon();
    std::vector<float> health;
    // Taking the last portal moves the index on to SectionCount(), which ends the loop. The second
    // condition ends it when a helper has failed fatally and the index may no longer move.
    while (Level().CurrentSectionIndex() < Level().SectionCount() && !HasFatalFailure()) {
        // Read before the section is cleared, from the first enemy of each floor, so the ratios
        // below compare like with like only while the floors lead with comparable enemies.
        health.push_back(Level().CurrentSection()->Enemies().front()->Stats()->MaxHealth());
        ClearSection();
        TakePortal();
    }
    const float growth = DifficultyData::Instance()->GetDifficulty().QuorinDungeonBonusMultiplier() - 1;
    // With a growth of 0.1 and 100 health on the second floor, the first floor has 90 and the
    // third 2 * 110 = 220.
    EXPECT_NEAR(health.at(0) / health.at(1), 1 - growth, 0.01f);
    EXPECT_NEAR(health.at(2) / health.at(1), 2 * (1 + growth), 0.01f);
    EXPECT_TRUE(RunUntil(HasEnded));
}

TEST_F(WholeRun, ADungeonDealsItsPowerUpsInTurnAndOnlyStackableOnesAgain) {
    StartDungeon();
    const auto tier = PowerUpDataCollection::Collection()->GetPowerUpTier(1);
    // One round is as many draws as the tier has power-ups.
    const auto dealRound = [&] {
        std::vector<Ref<PowerUpData>> dealt;
        while (dealt.size() < tier.size()) dealt.push_back(Level().GetRandomPowerUp(1));
        return dealt;
    };
    Level().RandomizePowerUps();
    const auto round = dealRound();
    // The first round deals each power-up once and the second repeats its order, so the shuffle is
    // not done anew for each draw or round.
    EXPECT_TRUE(std::ranges::is_permutation(round, tier));
    EXPECT_EQ(dealRound(), round);

    // If every power-up in the tier could be stacked, the last check could not show that a taken
    // one stays away.
    ASSERT_FALSE(std::ranges::all_of(tier, [](const auto& powerUp) { return powerUp->Stackable(); }));
    for (const auto& powerUp : tier) Level().SelectPowerUp(powerUp);
    const auto later = dealRound();
    // The number of draws stays the same while fewer power-ups are left to deal: in a tier of four
    // with two stackable, four draws in turn deal each of the two twice and the others not at all.
    for (const auto& powerUp : tier) EXPECT_EQ(std::ranges::count(later, powerUp) > 0, powerUp->Stackable());
}

TEST_F(WholeRun, APatrolCountsForTheQuestsAndOpensNoStage) {
    // Opens the indices 0 to 8, so 9 is the next locked stage before the patrol and must still be
    // so after it.
    GlobalStatsManager::UnlockStages(9);
    RunStarter::Patrol(0);
    AwaitRun();
    WinRun();
    const auto saved = SaveOnDisk();
    EXPECT_EQ(saved->GetDailyQuestStats().CompletedPatrols().Value(), 1);
    EXPECT_EQ(saved->GetDailyQuestStats().CompletedStoryMissions().Value(), 0);
    EXPECT_EQ(saved->GetDailyQuestStats().BountyCollected().Value(), bountyPickedUp);
    EXPECT_EQ(GlobalStatsManager::GetNextLockedLevel(0), 9);
}

}  // namespace
