/*
 * Plays through the progress rules without a run: allegiance gives a rank, the rank gives power
 * and opens gates, and wins open stages, areas and difficulties. The tests drive the static Hub,
 * which works on the loaded save and on one selected stage; selecting a story stage, a patrol or a
 * dungeon replaces that selection, and LevelCompleted then acts on it. Patrols and dungeons come
 * from the small assets written by the fixture, while story stages and areas are the game's own.
 * Rank numbers and powers are those of the base fixture's tables.
 */
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_instance_list.h"
#include "progress/audio/sound.h"
#include "progress/progress_test.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/save_file.h"
#include "progress/stages/allegiance_gate_number.h"
#include "progress/stages/area_data.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "run/loot/static_loot_element.h"

namespace {

class Progression : public ProgressTest {
protected:
    // Room names are single letters, so a whole run can be compared as one string.
    Progression() {
        WriteAsset("templates/room.json", R"({ "entries": { "A": {}, "B": {}, "C": {} } })");
        // A stage finds its rooms by its own name followed by _sectionsData, so this file belongs
        // to the stage "Lane" below and must be renamed along with it.
        WriteAsset("data/Sections/Lane_sectionsData.json",
                   R"({ "type": "StageSectionsData", "_sections": ["@room/A", "@room/B", "@room/C"] })");
        // Each offer has a name of its own so that a draw can be recognised. Far is found only in
        // the second area, and Plans rewards a recipe for the Cannon; the offers test uses both to
        // make a new draw differ from the old one.
        WriteAsset("data/Side.json", R"({ "entries": {
            "Lane": { "type": "StageData", "_stageNameTag": "lane", "_allegianceLevelToUnlock": 3 },
            "Loot": { "type": "StaticLootElement" },
            "Mission": { "type": "PatrolData", "_stages": ["Side/Lane"], "_sectionCount": [5, 5.9], "_loot": "Side/Loot" },
            "Again": { "type": "PatrolConfig", "_area": "star", "_patrol": "Side/Mission", "_reward": "Side/Loot" },
            "Plain": { "extends": "Side/Again" }, "Good": { "extends": "Side/Again" }, "Better": { "extends": "Side/Again" },
            "Far": { "extends": "Side/Again" },
            "Plans": { "extends": "Side/Again", "_reward": { "_weapons": [{ "_weapon": "Test/Cannon" }] } },
            "Offers": { "type": "PatrolListByDifficulty", "_areas": [
                { "_repeatables": ["Side/Again"], "_rarities": [{ "_configs": ["Side/Plain"] },
                    { "_configs": ["Side/Good", "Side/Better"] }, { "_configs": ["Side/Plans"] }] },
                { "_rarities": [{ "_configs": ["Side/Far"] }, {}, {}] }] },
            "Cellar": { "type": "QuorinDungeonData", "_loot": "Side/Loot", "_tiers": [
                { "_sectionCount": 3, "_sections": ["@room/A"] }, { "_sectionCount": 2, "_sections": ["@room/B"] }] },
            "Crypt": { "extends": "Side/Cellar" } } })");
        // The same list serves all three patrol difficulties, so a change of rank does not change
        // which names can be drawn.
        WriteAsset("data/Patrols/PatrolList.json",
                   R"({ "type": "PatrolList", "_difficultyList": ["Side/Offers", "Side/Offers", "Side/Offers"] })");
        WriteAsset("data/Collections/GlobalCollection.json", R"({ "type": "GlobalCollections",
            "_patrolDatas": ["Side/Mission"], "_quorinDungeonDatas": ["Side/Cellar", "Side/Crypt"] })");
        // The third entry has no condition of its own; it shows whether opening the fourth, at
        // rank 3, also opens what lies below it.
        WriteAsset("data/DifficultyData.json", R"({ "type": "DifficultyData", "_difficulties": [
            { "_localizationKey": "DifficultyNormal" },
            { "_localizationKey": "DifficultyHard", "_damageBonus": 0.5, "_isUnlockedByStage": true, "_unlockedAtStage": 12 },
            {}, { "_isUnlockedByRank": true, "_unlockedAtRank": 3 }] })");
    }

    // Replaces the total, where Hub::ReceiveCurrency would add to it.
    static void SetAllegiance(int amount) { Save().SetCurrency(ECurrencyType::Allegiance, amount); }
    static bool IsOnDisk() { return Files::Exists(SaveFile::PathFor(SaveFile::CurrentProfileName())); }

    // The stage must be selected first, because LevelCompleted takes no argument and credits the
    // selected one.
    static void Win(int stage) {
        Hub::SetSelectedStage(Hub::AllStages().at(stage));
        Hub::LevelCompleted();
    }

    static std::string RoomsOfTheRun() {
        std::string names;
        for (const auto& room : Hub::SelectedStage()->GetLevelSections()) names += room->Name();
        return names;
    }

    // Lists the drawn offers in their stored order and marks the hard ones with "!". Repeatable
    // patrols are kept in a list of their own and do not appear here.
    static std::vector<std::string> Offers() {
        std::vector<std::string> names;
        for (const PatrolInstanceData& offer : Hub::Patrols()->Patrols)
            names.push_back(offer.Patrol->Name() + (offer.IsHard ? "!" : ""));
        return names;
    }
};

// A threshold belongs to the rank it opens: 99 is still rank 0 and 100 is rank 1. Amounts below
// zero give rank 0, and amounts beyond the table stay at rank 10. Patrol difficulty steps up
// between ranks 7 and 8 and has reached 2 at rank 10.
TEST_F(Progression, AllegianceDecidesRankAndPatrolDifficulty) {
    for (const auto& [allegiance, rank, patrolDifficulty] :
         {std::tuple{-5, 0, 0}, {99, 0, 0}, {100, 1, 0}, {999, 7, 0}, {1000, 8, 1}, {99999, 10, 2}}) {
        SetAllegiance(allegiance);
        EXPECT_EQ(Hub::VelmarRank(), rank) << allegiance;
        EXPECT_EQ(Hub::GetPatrolDifficulty(), patrolDifficulty) << allegiance;
    }
    // Rank 1 starts at 100 and takes 150 to complete, so 175 is 75 into it, and 75 / 150 = 0.5.
    EXPECT_EQ(Hub::GetAllegianceRankRatio(1, 175), 0.5f);
    EXPECT_EQ(Hub::GetProportionalAllegianceValue(1, 175), 75);
    // At the last rank there is nothing left to fill, so the progress is 0 however large the
    // amount.
    EXPECT_EQ(Hub::GetProportionalAllegianceValue(10, 99999), 0);
    ExpectError("MAX VELMAR RANK REACHED");
    // Rank 11 is past the end of the table: the call logs the error and answers with the last
    // requirement, 111.
    EXPECT_EQ(Hub::GetAllegianceNeededToLevelUp(11), 111);
}

TEST_F(Progression, AWeakerPlayerDealsLessAndTakesMore) {
    const StageConfig& config = Hub::AllAreas().at(1)->GetStage(0);
    // The stage counts power levels from 1 while GetBasePowerLevel takes an index from 0, hence
    // the - 1.
    const auto enemy = static_cast<float>(Hub::GetBasePowerLevel(config.PowerLevels().at(0) - 1));
    Hub::SetSelectedStage(config.Stage());
    EXPECT_TRUE(Hub::IsWeakerThanLevel());
    // A new game has rank 0 and so a power of 10. Damage dealt is scaled by player / enemy and
    // damage taken by enemy / player, so the two factors are each other's inverse.
    EXPECT_FLOAT_EQ(Hub::DamagePowerRelation(), 10 / enemy);
    EXPECT_FLOAT_EQ(Hub::TakeDamagePowerRelation(), enemy / 10);
    SetAllegiance(99999);
    EXPECT_FALSE(Hub::IsWeakerThanLevel());
    EXPECT_EQ(Hub::GetPowerLevelFromStage(Hub::AllStages().back()), -1);
}

TEST_F(Progression, WinningOpensStageAfterStageToTheLastBoss) {
    // An area holds 11 stages, so stage / 11 is the area and stage % 11 the place in it: stage 12
    // is the second of area 1. Stage 44 is the first of area 4. Each turn relies on the win of the
    // turn before, which is why the first check is an ASSERT.
    for (int stage = 0; stage <= 44; ++stage) {
        SCOPED_TRACE(stage);
        Hub::SelectArea(stage / 11);
        Hub::SetSelectedStage(Hub::GetLevelFromCurrentArea(stage % 11));
        ASSERT_EQ(Hub::GetNextLockedLevel(0), stage + 1);
        EXPECT_TRUE(Hub::IsAreaUnlocked(stage / 11));
        EXPECT_FALSE(Hub::IsAreaUnlocked(stage / 11 + 1));
        EXPECT_EQ(Hub::GetLevelIndexFromCurrentArea(stage / 11), stage % 11 + 1);
        EXPECT_EQ(Hub::IsDailyQuestsEnabled(), stage >= 7);
        EXPECT_TRUE(Hub::IsFirstTimePlayingCurrentLevel());
        EXPECT_FALSE(Hub::GetLevelCompleteFromCurrentArea(stage % 11));
        Hub::LevelCompleted();
        EXPECT_FALSE(Hub::IsFirstTimePlayingCurrentLevel());
        EXPECT_TRUE(Hub::GetLevelCompleteFromCurrentArea(stage % 11));
    }
    // A stage counts as complete when the one after it is unlocked, so the final entry can never
    // count as complete.
    EXPECT_FALSE(Hub::GetLevelCompleteFromCurrentArea(1)) << "the last entry has no flag after it";
    EXPECT_FALSE(Hub::GetLevelUnlockFromCurrentArea(0)) << "reached, but the rank is too low";
    EXPECT_EQ(Hub::GetMusicByArea(), Sound::Instance()->Area1Music);
    // Wins are counted for each difficulty separately: difficulty 1 still has just its first stage
    // open.
    EXPECT_EQ(Hub::GetNextLockedLevel(1), 1);
    // Winning a story stage changes the save in memory only; writing it is left to the caller. A
    // won patrol, in contrast, is on disk at once.
    EXPECT_FALSE(IsOnDisk());
}

TEST_F(Progression, TheSwitchCyclesThroughTheOpenDifficulties) {
    const auto widget = Build(R"({ "template": "ui/screen", "components": { "DifficultySwitch": {
            "_container": "Button", "_button": "Button", "_icon": "Button", "_text": "Button/Label" } },
        "children": [{ "template": "ui/button", "overrides": { "Label": { "components": { "TextMeshLocalizer": {} } } } }] })");
    Step();
    // With a single open difficulty there is nothing to switch, so the button is hidden.
    EXPECT_FALSE(widget->Find("Button")->IsActive());

    Hub::UnlockStages(12);
    // The widget does not follow the save by itself here: switching it off and on makes it look
    // again at which difficulties are open.
    widget->SetActive(false);
    widget->SetActive(true);
    Press("Button");
    EXPECT_EQ(widget->Find("Button/Label")->GetComponent<Label>()->Text(), "Hard");
    // The bonus in the data is added to 1, so 0.5 becomes a factor of 1.5.
    EXPECT_EQ(DifficultyData::Instance()->GetDifficulty().DamageBonus(), 1.5f);
    // Winning index 11 on Hard opens everything up to index 12, which makes 13 stages. Together
    // with the 12 opened on Normal, the count is 25.
    Win(11);
    EXPECT_EQ(Hub::GetNextLockedLevel(1), 13);
    EXPECT_EQ(Save().GetStagesUnlockedCountByCurrentDifficulty(), 12 + 13);
    // Only two difficulties are open, so the second press wraps round to the first.
    Press("Button");
    EXPECT_EQ(Save().BaseDifficulty(), 0);

    SetAllegiance(500);
    EXPECT_EQ(Save().GetCurrentBaseDifficultyCount(), 4) << "an open difficulty opens those below it";
}

TEST_F(Progression, AGateNamesTheRankAtWhichItOpens) {
    const auto map = Build(R"({ "template": "ui/screen", "children": [
        { "name": "Gate", "template": "ui/button", "components": { "AllegianceGateNumber": { "_tooltip": "../Tip", "_button": "." } } },
        { "name": "Tip", "template": "ui/button", "active": false,
          "overrides": { "Label": { "components": { "TextMeshLocalizer": {} } } },
          "components": { "Animator": { "controller": { "clips": { "Show": { "scale": 1 } } } },
            "AllegianceRequirementTooltip": { "_text": "Label", "_backButton": ".", "_animator": "." } } }] })");
    // The gate's number counts ranks from 1 while VelmarRank counts from 0. A gate of 3 therefore
    // opens at VelmarRank 2, which begins at an allegiance of 250.
    Hub::AllStages().at(0)->SetAllegianceLevelToUnlock(3);
    SetAllegiance(249);
    EXPECT_FALSE(Hub::GetLevelUnlockFromCurrentArea(0));
    SetAllegiance(250);
    EXPECT_TRUE(Hub::GetLevelUnlockFromCurrentArea(0));
    ASSERT_EQ(Hub::VelmarRank() + 1, 3);

    map->GetComponentInChildren<AllegianceGateNumber>()->Show(3);
    Step();
    Press("Gate");
    Step();
    // The space after the number keeps a text with "rank 30" from passing.
    EXPECT_THAT(FindObject("Tip/Label")->GetComponent<Label>()->Text(), HasSubstr("rank 3 "));
    Press("Tip");
    EXPECT_FALSE(FindObject("Tip"));
}

TEST_F(Progression, PatrolOffersAreKeptUntilWonOrRefreshed) {
    const auto drawn = Offers();
    EXPECT_THAT(drawn, UnorderedElementsAre("Plain", "Good", "Better", "Plans!"));
    EXPECT_THAT(Hub::Patrols()->Repeatable, SizeIs(1));

    // Opening area 1 and owning ten Cannon recipes would both change a new draw. That the offers
    // stay the same, apart from the one already bought, shows that neither call below draws again.
    Hub::UnlockStages(12);
    Hub::ReceiveWeaponRecipe(Sheet(CANNON), 10);
    Save().Refreshables().AddBoughtId("patrols", "Plain");
    Hub::CheckForPatrolsRefresh();
    Hub::ForceRefreshPatrols();
    // Skipping one element relies on Plain being first, as the only offer of the lowest rarity.
    EXPECT_THAT(Offers(), ElementsAreArray(drawn.begin() + 1, drawn.end()));

    Hub::RefreshPatrols();
    // Now a new draw is made: Far joins because its area is open, Plans drops out because enough
    // Cannon recipes are owned, and Plain is on offer again.
    EXPECT_THAT(Offers(), UnorderedElementsAre("Plain", "Far", "Good", "Better"));
    Hub::SelectArea(1);
    EXPECT_THAT(Hub::Patrols()->Repeatable, IsEmpty());
    EXPECT_FALSE(Hub::GetCurrentPatrolData());
}

TEST_F(Progression, APatrolIsARunOfItsOwnThatOpensNothing) {
    EXPECT_FALSE(Hub::IsPatrolsAvailableForArea());
    SetAllegiance(100);
    EXPECT_TRUE(Hub::IsPatrolsAvailableForArea());

    const auto stage = Hub::CreateNewPatrol(0, true, true);
    EXPECT_THAT(stage->StageNameTag(), StartsWith("PatrolNameFormat&PatrolStarPrefixHard")) << "called as its card";
    EXPECT_EQ(stage->EndChestLoot()->Name(), "Loot");
    // The enemies take the power of the player's own rank: rank 1 gives 20.
    EXPECT_EQ(stage->EnemyPowerLevel(), 20);
    EXPECT_EQ(Save().Difficulty(), 1);
    EXPECT_EQ(Hub::GetMusicByArea(), Sound::Instance()->Area3Music);

    const std::string rooms = RoomsOfTheRun();
    ASSERT_THAT(rooms, SizeIs(5));
    // Three rooms have to fill five places. Every room is used once before any comes back, and the
    // two places left over get different rooms.
    EXPECT_THAT(rooms.substr(0, 3), UnorderedElementsAre('A', 'B', 'C'));
    EXPECT_NE(rooms[3], rooms[4]);
    // The rooms are drawn once for each run; asking again must not shuffle them.
    EXPECT_EQ(RoomsOfTheRun(), rooms);

    Hub::LevelCompleted();
    EXPECT_TRUE(IsOnDisk());
    // The hard patrol ran at difficulty 1, yet its win opens no story stage there.
    EXPECT_EQ(Hub::GetNextLockedLevel(1), 1);
    // Choosing a story stage ends the patrol and brings back the difficulty it had raised.
    Hub::SetSelectedStage(Hub::AllStages().at(0));
    EXPECT_FALSE(Hub::SelectedPatrol());
    EXPECT_EQ(Save().Difficulty(), 0);
}

TEST_F(Progression, ADungeonIsChosenByAreaAndDifficultyAndBuiltTierByTier) {
    // Area and difficulty both count: area 1 changes dungeon with the difficulty, and at
    // difficulty 1 the step from area 1 to area 2 leads past the end of the list, where the result
    // is null.
    for (const auto& [area, difficulty, name] :
         {std::tuple{0, 0, "Cellar"}, {1, 0, "Cellar"}, {1, 1, "Crypt"}, {2, 1, ""}}) {
        Hub::SelectArea(area);
        Save().SetDifficulty(difficulty);
        const auto dungeon = Hub::GetCurrentQuorinDungeonsData();
        EXPECT_EQ(dungeon ? dungeon->Name() : "", name);
    }
    const auto cellar = Resources::Load<QuorinDungeonData>("Side/Cellar");
    Hub::CreateNewQuorinDungeon(cellar);
    EXPECT_EQ(RoomsOfTheRun(), "AAABB");
    // Floors count from 0. Tier 0 covers floors 0 to 2 and tier 1 floors 3 and 4. Floor 5 gives 2,
    // the number of tiers, which is no valid index into them.
    for (const auto& [floor, tier] : {std::pair{2, 0}, {3, 1}, {4, 1}, {5, 2}})
        EXPECT_EQ(cellar->GetCurrentTier(floor), tier);
}

// A patrol or dungeon is made a stage of its own each time it is chosen; only the last one chosen stays.
TEST_F(Progression, OnlyTheLastBuiltStageStays) {
    SetAllegiance(100);
    const auto cellar = Resources::Load<QuorinDungeonData>("Side/Cellar");
    std::vector<Ref<StageData>> built;
    for (int choice = 0; choice < 3; ++choice) {
        built.push_back(Hub::CreateNewPatrol(0, true, false));
        Hub::CreateNewQuorinDungeon(cellar);
        built.push_back(Hub::SelectedStage());
        // Gives the engine a step in which to destroy the stages that have been replaced.
        Step();
    }
    // A Ref turns false once its object is destroyed, so this counts the survivors among the six
    // stages built.
    EXPECT_EQ(std::ranges::count_if(built, [](const Ref<StageData>& stage) { return !!stage; }), 1);
    EXPECT_EQ(built.back(), Hub::SelectedStage());
    EXPECT_EQ(Hub::SelectedStage()->Name(), "Cellar");
}

TEST_F(Progression, AStoryStageLoadsItsRoomsAgainAfterLettingThemGo) {
    Hub::SetSelectedStage(Resources::Load<StageData>("Side/Lane"));
    EXPECT_EQ(RoomsOfTheRun(), "ABC");
    Hub::SelectedStage()->DisposeLevelSections();
    Step();
    EXPECT_EQ(RoomsOfTheRun(), "ABC");

    // A stage without a rooms file logs an error and yields an empty list, so a caller has to cope
    // with no rooms at all.
    ExpectError("Can't find Section with name Sections/CampaignWon_sectionsData");
    EXPECT_THAT(Hub::AllStages().back()->GetLevelSections(), IsEmpty());
}

}  // namespace
