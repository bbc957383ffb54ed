/*
 * Checks the screen shown at the end of a run: what it displays, what it adds to the save and
 * which scene it leads to. Most tests put items into the global loot with Collect, create the
 * screen with ShowEnd, advance it with Play or Run and compare its labels with the save on disk. A
 * few play a whole stage or dungeon, so that the run ends by itself. Loot, save and player stats
 * are shared global state, so starting values have to be read, and loot collected, before the
 * screen is created.
 */
#include <limits>

#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "run/messages.h"
#include "meta/market/reward_screen_manager.h"
#include "meta/patrols/patrol_data.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/reward.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/end/endgame_screen_manager.h"
#include "support/loot_test.h"

namespace {

class EndScreen : public LootTest {
protected:
    // The result goes into static state before the template is instantiated, so that the screen
    // finds it as it wakes. Some tests read the save straight after this call, so loot and patrol
    // must be settled by the time it returns.
    static Ref<EndgameScreenManager> ShowEnd(bool won) {
        EndGameSceneManager::SetPlayerWon(won);
        return Instantiate(Resources::LoadTemplate("end/run_end"))->GetComponentInChildren<EndgameScreenManager>();
    }

    static int Bounty(const PlayerSave& save) { return save.GetCurrencyValue(ECurrencyType::SoftCurrency); }

    // Keeps the order in which the icons are found, and callers compare whole vectors, so a change
    // in sorting fails them as surely as a wrong amount.
    static std::vector<std::string> AmountsShown() {
        std::vector<std::string> amounts;
        for (const auto& amount : FindObjects("LootIcon(Clone)/Amount")) amounts.push_back(amount->GetComponent<Label>()->Text());
        return amounts;
    }
};

TEST_F(EndScreen, TheLootOfAWinReachesTheSaveFileExactlyOnce) {
    std::map<ECurrencyType, int> expected;
    for (const auto currency : EnumValues<ECurrencyType>()) expected[currency] = Save().GetCurrencyValue(currency);
    const auto materials = [](PlayerSave& save) {
        int count = 0;
        for (const auto& entry : save.Materials()) count += entry.Amount();
        return count;
    };
    int expectedMaterials = materials(Save());

    // All that the enemies and chests hold must arrive, whether or not the player walks up to it.
    StartStage();
    // A fatal assertion inside a helper returns from that helper alone, so the loop checks for one
    // itself; otherwise a section that cannot be finished would keep it turning.
    while (Level().CurrentSectionIndex() < Level().SectionCount() && !HasFatalFailure()) {
        ClearSection();
        Run(0.5f);
        if (Level().CurrentSectionIndex() + 1 == Level().SectionCount()) {
            // Counted once, in the last section and before its portal is taken: a sum in every
            // section would add again whatever holder lives on from an earlier one. Inactive
            // holders count too, since their loot is owed as well.
            for (const auto& holder : FindComponents<LootDropBehaviour>(Search::IncludeInactive)) {
                for (size_t slot = 0; slot < holder->Currencies().size(); ++slot) {
                    expected[LootDropBehaviour::SlotCurrencies[slot]] += holder->Currencies()[slot];
                }
                for (const auto& item : holder->LootsToDrop()) {
                    // The cast gives null for other kinds of loot, which therefore stay out of the
                    // material total.
                    if (const auto bag = std::dynamic_pointer_cast<LootIngredient>(item)) expectedMaterials += bag->Amount();
                }
            }
        }
        TakePortal();
    }
    // Without some loot gained, the comparisons below would also pass for a run that delivered
    // nothing.
    ASSERT_GT(expected[ECurrencyType::SoftCurrency], Bounty(Save()));
    ASSERT_GT(expectedMaterials, materials(Save()));
    const auto expectSaved = [&] {
        const auto saved = SaveOnDisk();
        for (const auto& [currency, amount] : expected) EXPECT_EQ(saved->GetCurrencyValue(currency), amount) << EnumName(currency);
        EXPECT_EQ(materials(*saved), expectedMaterials);
    };

    ASSERT_TRUE(RunUntil(HasEnded));
    expectSaved();
    EXPECT_EQ(TextAt("Ribbon/Title"), "ALL CLEAR!");
    Play("until shown Continue\nwait 0.6\ntap Continue\nuntil scene MainMenu");
    // A second grant after the menu has loaded must add nothing, so the same totals are expected
    // again.
    GlobalLootManager::OperateCurrentLoot();
    expectSaved();
}

TEST_F(EndScreen, AWonDungeonNamesItsLastFloor) {
    StartDungeon();
    while (Level().CurrentSectionIndex() < Level().SectionCount() && !HasFatalFailure()) {
        // Goes through the portal without a fight. The loop ends when the index has reached the
        // section count, and the label must still name the last floor played.
        Level().OnPlayerEnterPortal();
        Run(3);
    }
    ASSERT_TRUE(RunUntil(HasEnded));
    EXPECT_EQ(TextAt("Ribbon/Title"), "DUNGEON CLEARED!");
    EXPECT_EQ(TextAt("Rewards/Floor"), "Floor 3");
}

TEST_F(EndScreen, ALostRunKeepsItsLootButCannotDoubleIt) {
    const int before = Bounty(Save());
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 30);
    Collect<LootRecipe>(Weapon("Hornet"), 2);
    Collect<LootQuorin>(Quorin("Wink"));
    // Asks for doubling although the run was lost. The request must have no effect: bounty rises
    // by 30, not 60, and the recipes stay at 2.
    ShowEnd(false)->DoubleRewards();

    EXPECT_EQ(TextAt("Ribbon/Title"), "MISSION FAILED");
    EXPECT_EQ(MusicManager::Instance().DefaultMusic(), Sound::Instance()->DefeatMusic);
    EXPECT_EQ(Bounty(*SaveOnDisk()), before + 30);
    EXPECT_EQ(GlobalStatsManager::GetWeapon(Weapon("Hornet"))->RecipeCount(), 2);
    EXPECT_TRUE(GlobalStatsManager::GetQuorin(Quorin("Wink"))->IsUnlocked());
}

TEST_F(EndScreen, ATapSkipsTheCountingAndOpensEveryBagInOrderOfPriority) {
    Collect<LootIngredient>(Ingredient("Starsteel"), 5);
    Collect<LootIngredient>(Ingredient("Scrap"), 3);
    Collect<LootIngredient>(Ingredient("Scrap"), 4);
    Collect<LootRecipe>(Weapon("Hornet"), 2);
    Collect<LootQuorin>(Quorin("Wink"));
    Collect<LootMedkit>();
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 230);
    Collect<LootCurrency>(ECurrencyType::Allegiance, 170);
    ShowEnd(true);
    // Long enough for two icons to open but not for the whole sequence, so the tap below has
    // something left to skip.
    Run(0.6f);
    EXPECT_EQ(AmountsShown(), (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(FindObject("Continue"));

    Play("tap Ribbon\nwait 0.3");
    // Priority overrides the order of collection: the quorin (1) comes first, then the recipes
    // (2), the two Scrap bags (3 and 4) and Starsteel (5), which was picked up first. The medkit
    // adds no amount.
    EXPECT_EQ(AmountsShown(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(TextAt("Bounty/Earned"), "230");
    EXPECT_EQ(TextAt("Allegiance/Earned"), "170");
    // The save starts without allegiance. Of the 170 earned, 150 fill the first rank, which leaves
    // 20 of the 200 that the next one needs.
    EXPECT_EQ(TextAt("Rank/Label"), "2");
    EXPECT_EQ(TextAt("RankBar/Bar/Label"), "20 / 200");
    EXPECT_TRUE(FindObject("Continue"));

    Play("tap LootIcon(Clone)\nexpect text Tooltip/Name \"Wink\"");
}

// A save may hold any amount at all: the counts stop at the top instead of wrapping round.
TEST_F(EndScreen, AnAmountAtTheTopStaysThere) {
    constexpr int Top = std::numeric_limits<int>::max();
    // Both currencies start 10 below the limit, so adding 170 or 230 would overflow an int unless
    // the sum is clamped.
    Save().SetCurrency(ECurrencyType::Allegiance, Top - 10);
    Save().SetCurrency(ECurrencyType::SoftCurrency, Top - 10);
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 230);
    Collect<LootCurrency>(ECurrencyType::Allegiance, 170);
    ShowEnd(true);
    Play("wait 0.6\ntap Ribbon\nwait 0.3");
    // Level counts from zero and the label from one, hence the added 1.
    EXPECT_EQ(TextAt("Rank/Label"), std::to_string(EndgameScreenManager::GetAllegianceData(Top).Level + 1));
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::Allegiance), Top);
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), Top);
}

TEST_F(EndScreen, EqualPickupsSitTogetherWhereTheFirstOfThemWasFound) {
    Collect<LootIngredient>(Ingredient("Scrap"), 3);
    Collect<LootIngredient>(Ingredient("Glowcap"), 1);
    Collect<LootIngredient>(Ingredient("Scrap"), 4);
    Collect<LootIngredient>(Ingredient("Loam"), 6);
    Collect<LootIngredient>(Ingredient("Glowcap"), 2);
    ShowEnd(true);
    Play("wait 0.6\ntap Ribbon\nwait 0.3");
    // Scrap was found first, so its bags of 3 and 4 lead; Glowcap follows with 1 and 2, and Loam
    // comes last although it was found before the second Glowcap. Equal bags stand together but
    // are not merged into one amount.
    EXPECT_EQ(AmountsShown(), (std::vector<std::string>{"3", "4", "1", "2", "6"}));
}

// Runes are counted like bounty, but not doubled.
TEST_F(EndScreen, DoublingRepeatsBountyAndAllegianceOnceAndNothingElse) {
    const int bounty = Bounty(Save());
    const int runes = Save().GetCurrencyValue(ECurrencyType::HardCurrency);
    const auto worn = GlobalStatsManager::GetQuorin(Quorin("Wink"));
    worn->Unlock();
    // The quorin sits between two empty slots, so handing out experience has to cope with null
    // entries on either side.
    GlobalStatsManager::PlayerStats().EquipedQuorins = {nullptr, worn, nullptr};
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 230);
    Collect<LootCurrency>(ECurrencyType::Allegiance, 40);
    Collect<LootCurrency>(ECurrencyType::HardCurrency, 5);
    const auto screen = ShowEnd(true);
    Play("until shown Continue\nwait 1");
    EXPECT_EQ(TextAt("Runes/Earned"), "5");

    screen->DoubleRewards();
    // The second request must be ignored: 230 becomes 460 and goes no further.
    screen->DoubleRewards();
    Run(2);
    EXPECT_EQ(TextAt("Bounty/Earned"), "460");
    EXPECT_EQ(TextAt("Runes/Earned"), "5");
    // The quorin gains the 40 allegiance as experience once, while the allegiance in the save is
    // doubled to 80.
    EXPECT_EQ(worn->CurrentXp(), 40);
    const auto saved = SaveOnDisk();
    EXPECT_EQ(Bounty(*saved), bounty + 460);
    EXPECT_EQ(saved->GetCurrencyValue(ECurrencyType::Allegiance), 80);
    EXPECT_EQ(saved->GetCurrencyValue(ECurrencyType::HardCurrency), runes + 5);
}

TEST_F(EndScreen, OnlyAWinLeadsToAPendingEnding) {
    const struct {
        bool won;
        ECutsceneAfterGame cutscene;
        int difficulty;
        std::string scene;
    } cases[] = {{true, ECutsceneAfterGame::ending, 0, "Ending"},
                 {true, ECutsceneAfterGame::ending, 1, "MainMenu"},
                 {false, ECutsceneAfterGame::ending, 0, "MainMenu"},
                 {true, ECutsceneAfterGame::true_ending, 1, "Epilogue_2"}};
    // Empty scenes: what they would go on to do is not the point here.
    for (const auto& route : cases) WriteAsset("scenes/" + route.scene + ".json", R"({"objects": []})");

    for (const auto& [won, cutscene, difficulty, scene] : cases) {
        GlobalStatsManager::SetCutsceneAfterGame(cutscene);
        Save().SetDifficulty(difficulty);
        ShowEnd(won);
        // Two successive cases end in MainMenu. The last wait gives the new load time to begin, so
        // that the scene check is not met by the scene still open from the case before.
        Play("until shown Continue\nwait 0.6\ntap Continue\nwait 1");
        Play("until scene " + scene);
    }
}

TEST_F(EndScreen, AWonPatrolIsUsedUpAndALostOneIsNot) {
    const auto isUsedUp = [] {
        return SaveOnDisk()->Refreshables().HasAlreadyBought("patrols", GlobalStatsManager::SelectedPatrol()->Name());
    };
    GlobalStatsManager::CreateNewPatrol(0, false, false);
    // The loss comes first because a win leaves its mark in the save, which would hide whether a
    // loss sets it too.
    ShowEnd(false);
    EXPECT_FALSE(isUsedUp());
    ShowEnd(true);
    EXPECT_TRUE(isUsedUp());
}

TEST_F(EndScreen, ThePlainDefeatPanelKeepsTheLootAndLeaves) {
    const int before = Bounty(Save());
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 30);
    Build(R"({"template": "ui/screen", "components": {"EndGamePlayerLostScreen": {"backToMenuButton": "Menu", "tryAgainButton": "Again"}},
        "children": [{"name": "Menu", "template": "ui/button", "rect": {"at": [0, 100]}}, {"name": "Again", "template": "ui/button"}]})");
    // With game time stopped, the panel must still answer a tap, and leaving must set the scale
    // back to 1.
    Time::SetScale(0);
    Play("wait 0.1\ntap Again");
    EXPECT_EQ(Bounty(*SaveOnDisk()), before + 30);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GlobalLoadingManager::Instance()->IsLoading());
}

TEST_F(EndScreen, TheCountdownIsHiddenUntilItsMessageAndStopsAtZero) {
    StartStage();
    EXPECT_FALSE(FindObject("Countdown"));
    RaiseMessage(MessageTypes::GameEndCountdown{2});
    EXPECT_TRUE(TextAt("Countdown").ends_with("\n2"));
    // Runs well past the two seconds announced, so a countdown without a lower bound would show a
    // negative number.
    Run(3.5f);
    EXPECT_TRUE(TextAt("Countdown").ends_with("\n0"));
}

class WatchedEndScreen : public EndScreen {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the configuration is written
    // before anything SetUp loads.
    WatchedEndScreen() {
        WriteAsset("data/Collections/Global Configuration.json",
                   R"({"type": "GlobalConfiguration", "_tipsCount": 1, "_ignoreErrorHandling": false})");
    }
};

TEST_F(WatchedEndScreen, AFaultyItemCostsOnlyTheDoubling) {
    ExpectError("CollectedLoot[i] is NULL");
    const int before = Bounty(Save());
    // The null entry goes in ahead of the currency, so the 30 arrives only if granting carries on
    // past the fault.
    GlobalLootManager::GetItem(nullptr);
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 30);
    EXPECT_FALSE(ShowEnd(true)->CanDoubleRewards());
    EXPECT_EQ(Bounty(*SaveOnDisk()), before + 30);

    Play("wait 0.5\ntap Ok\nuntil shown Continue\nwait 0.6\ntap Continue");
    EXPECT_TRUE(GlobalLoadingManager::Instance()->IsLoading());
}

TEST_F(EndScreen, TheRewardPopupShowsEachRewardAfreshAndGrantsNothing) {
    Collect<LootCurrency>(ECurrencyType::SoftCurrency, 999);
    Reward first;
    first.AllegianceDrop = CurrencyDrop(100);
    first.SoftCurrencyDrop = CurrencyDrop(60);
    first.KeyCurrencyDrop = CurrencyDrop(2);
    Reward second;
    second.Ingredients.emplace_back(Ingredient("Coil"), 7, 0, 0, 1);
    // The reward is granted here, before the balance is read, so any later change in bounty could
    // come only from the popup.
    GlobalStatsManager::ReceiveReward(first);
    const int bounty = Bounty(Save());

    RewardScreenManager::Instance()->Open(first);
    Play("until shown Continue\nwait 0.6");
    EXPECT_EQ(TextAt("Bounty/Earned"), "60");
    EXPECT_EQ(TextAt("Rank/Label"), "1");
    EXPECT_EQ(AmountsShown(), std::vector<std::string>{"2"});
    Play("tap Continue\nuntil gone Rewards");

    RewardScreenManager::Instance()->Open(second);
    Play("until shown Continue\nwait 0.6");
    // The second reward holds no currency; a 60 left here would be a remainder of the first.
    EXPECT_EQ(TextAt("Bounty/Earned"), "0");
    EXPECT_EQ(TextAt("Allegiance/Earned"), "0");
    EXPECT_EQ(AmountsShown(), std::vector<std::string>{"7"});
    Play("key Return\nuntil gone Rewards within 1");

    EXPECT_EQ(Bounty(Save()), bounty);
    // The 999 collected at the start is still waiting as one entry: the popup neither showed nor
    // consumed the run's own loot.
    EXPECT_EQ(GlobalLootManager::CurrentCollectedLoot().size(), 1u);
}

}  // namespace
