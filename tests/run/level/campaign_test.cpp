// The whole campaign on Normal, as one player plays it: the stages in order, each with what the loot has given by
// then, spent after every win as a thrifty player spends it. After each area's boss the player also wins a patrol and
// the Quorin dungeon of that area. Each area's stages play its own music, and its boss the boss's.
#include <array>

#include "balance/paper_campaign.h"
#include "drive/bot/fight_bot.h"
#include "engine/audio/audio.h"
#include "meta/patrols/patrol_instance_list.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/character_save_list.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/end/end_game_scene_manager.h"
#include "support/run_test.h"

namespace {
constexpr int StagesPerArea = 11;
constexpr int LastStage = 44;
const std::array<std::string, 4> AreaNames = {"Planet", "Comet", "Star", "Satellite"};

class Campaign : public RunTest {
protected:
    // The character the player has played least, so that each new friend gets a turn.
    int NextCharacter() {
        int chosen = 0;
        for (const auto& character : Save().GetCharacterSaveList().CharacterSaves()) {
            const int index = static_cast<int>(character->Character);
            if (character->Unlocked && played[index] < played[chosen]) chosen = index;
        }
        return chosen;
    }

    void Win(const std::string& what) {
        AwaitRun();
        Play("fight to win within 900");
        EXPECT_TRUE(EndGameSceneManager::PlayerWon()) << what;
        GlobalStatsManager::SaveGame();
        PaperCampaign::Spend();
    }

    void WinStage(int stage) {
        const int character = NextCharacter();
        GlobalStatsManager::UpdateSelectedCharacter(character);
        ++played[character];
        RunStarter::Stage(stage);
        AwaitRun();
        const StageData& data = *GlobalStatsManager::AllStages().at(stage);
        const std::string music = data.GameMode() == EGameMode::boss ? "Boss" : AreaNames.at(stage / StagesPerArea);
        EXPECT_EQ(Audio::PlayingCount("event:/Music/" + music), 1) << data.DebugName();
        Win(data.DebugName());
        EXPECT_TRUE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(stage + 1)) << stage;
    }

    void WinPatrolAndDungeon(int area) {
        GlobalStatsManager::SelectArea(area);
        GlobalStatsManager::CheckForPatrolsRefresh();
        GlobalStatsManager::Patrols()->SetArea(area);
        ASSERT_TRUE(GlobalStatsManager::IsPatrolsAvailableForArea()) << area;
        GlobalStatsManager::CreateNewPatrol(0, true, false);
        GlobalLoadingManager::Instance()->GoToGameplay(GlobalStatsManager::SelectedStage());
        Win("the patrol of area " + std::to_string(area));

        RunStarter::QuorinDungeon(area);
        const auto dungeon = GlobalStatsManager::SelectedQuorinDungeon();
        ASSERT_EQ(static_cast<int>(dungeon->StageArea()), area);
        ASSERT_GE(GlobalStatsManager::VelmarRank(), dungeon->AllieganceLevelRequirement()) << area;
        Win("the dungeon of area " + std::to_string(area));
    }

    std::array<int, CharacterSaveList::CHARACTER_COUNT> played{};
};

TEST_F(Campaign, TheBotWinsEveryStageInOrderWithTheGearTheLootGivesAndEveryCharacter) {
    for (int stage = 0; stage <= LastStage && !HasFatalFailure(); ++stage) {
        WinStage(stage);
        if (stage % StagesPerArea == StagesPerArea - 1 && stage < LastStage) WinPatrolAndDungeon(stage / StagesPerArea);
    }
    for (int character = 0; character < std::ssize(played); ++character) EXPECT_GT(played[character], 0) << character;
    for (int slot = 0; slot < PlayerSave::LOADOUT_COUNT; ++slot) {
        EXPECT_FALSE(GlobalStatsManager::GetWeapon(Save().GetLoadout(0, slot))->Sheet()->InitialWeapon()) << slot;
    }
}

class CampaignAs : public Campaign, public testing::WithParamInterface<EPlayerSkill> {};

// A new player cannot skip ahead: the satellite's boss, which the geared player beats in about two minutes, turns on
// one with the starting gear at rank 1 once the fight drags on, and kills them within a few minutes, however well
// they play.
TEST_P(CampaignAs, TheSatellitesBossBeatsAPlayerWithTheStartingGearAtRankOne) {
    constexpr int SatelliteBoss = 43;
    constexpr float FewMinutes = 300;
    StartStage(SatelliteBoss);
    Driver driver(App());
    FightBot bot(driver, EDevice::gamepad, GetParam());
    try {
        bot.Play(FewMinutes);
    } catch (const CommandFailed& failure) {
        FAIL() << "the fight did not end: " << failure.what();
    }
    EXPECT_TRUE(HasEnded()) << bot.Report();
    EXPECT_FALSE(EndGameSceneManager::PlayerWon()) << bot.Report();
    EXPECT_TRUE(Player().Stats()->Dead()) << bot.Report();
    EXPECT_FALSE(Level().AliveEnemies().empty()) << bot.Report();
    EXPECT_FALSE(SaveOnDisk()->GetStageUnlockFromDificulty(0).at(SatelliteBoss + 1));
}

INSTANTIATE_TEST_SUITE_P(, CampaignAs, testing::Values(EPlayerSkill::seasoned, EPlayerSkill::novice),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
