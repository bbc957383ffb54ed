#pragma once

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "drive/driver.h"
#include "drive/run_starter.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"
#include "progress/save/save_file.h"
#include "progress/save/save_records.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "run/end/end_game_scene_manager.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/portal/portal_controller.h"
#include "shell/story/cutscene_trigger.h"
#include "shell/story/dialog_background.h"
#include "support/game_test.h"

// A GameTest that plays in the real gameplay scene. Its short cuts cheat, to reach a moment of a run quickly.
class RunTest : public GameTest {
protected:
    static constexpr int FirstBossStage = 10;

    // A player who knows the moves and the dungeons: the tutorials of a run stay away.
    void SetUp() override {
        GameTest::SetUp();
        for (const char* seen : {"basicControls", "precisionShot", "evasionControls", "weaponSwitch", "quorinDungeonFloors"})
            Save().Tutorials().Consume(seen);
    }

    // By position in the collection. Returns once the loading cover is off.
    void StartStage(int index = 0) {
        RunStarter::Stage(index);
        AwaitRun();
    }
    // The first stage, made of these section templates instead of its own.
    void StartSections(const std::vector<std::string>& templates) {
        std::string list;
        for (const std::string& path : templates) list += (list.empty() ? "\"@" : ", \"@") + path + "\"";
        WriteAsset("data/Sections/Planet01_sectionsData.json",
                   R"({"type": "StageSectionsData", "_sections": [)" + list + "]}");
        StartStage(0);
    }
    // A Quorin dungeon of three floors.
    void StartDungeon() {
        WriteAsset("data/Pit.json", R"({"type": "QuorinDungeonData", "_baseDifficulty": 0.5, "_stageArea": "planet",
            "_stageNameTag": "StagePlanet01Name", "_stageDescriptionTag": "StagePlanet01Description",
            "_strongElements": ["Fire"], "_weakElements": ["Water"],
            "_loot": "Loot/Planet/Stage", "_reward": "Loot/Planet/Chest", "_endLevelChest": "@chests/end", "_tiers": [
              {"_sectionCount": 2, "_powerUpSectionInterval": 2, "_powerUpPickUps": ["@power_ups/pickup"],
               "_sections": ["@sections/planet/landing"], "_enemySet": ["EnemySets/Planet/Mite"]},
              {"_sectionCount": 1, "_spikeMultiplier": 1, "_powerUpSectionInterval": 1, "_powerUpPickUps": ["@power_ups/pickup_double"],
               "_sections": ["@sections/planet/landing"], "_enemySet": ["EnemySets/Planet/Mite"]}]})");
        GlobalStatsManager::CreateNewQuorinDungeon(Resources::Load<QuorinDungeonData>("Pit"));
        GlobalLoadingManager::Instance()->GoToGameplay(GlobalStatsManager::SelectedStage());
        AwaitRun();
    }
    void AwaitRun() {
        ASSERT_TRUE(RunUntil([] { return !GlobalLoadingManager::Instance()->IsLoading(); }));
        ASSERT_TRUE(GameplaySceneInitializer::Instance());
        if (!tellsStory) SkipOpeningScene();
    }
    // As a player does who has seen it: the stage's first section may open with a story scene.
    void SkipOpeningScene() {
        Step(2);
        if (!CutsceneTrigger::Current()) return;
        ASSERT_TRUE(RunUntil([] { return DialogBackground::ActiveItem() && DialogBackground::ActiveItem()->IsLetterboxEnabled(); }, 2));
        DialogBackground::ActiveItem()->OnSkip();
        Step();
    }
    // Off, the first section's story scene is skipped as soon as the run is there.
    bool tellsStory = false;

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static CharacterDataController& Player() { return *GameplaySceneInitializer::Instance()->PlayerData(); }
    static bool IsPortalOpen() { return Level().Portal()->Owner().IsActive(); }
    static bool HasEnded() { return static_cast<bool>(FindComponent<EndGameSceneManager>()); }

    static std::shared_ptr<PlayerSave> SaveOnDisk() {
        return SaveFile::FromJson(Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName())));
    }

    // Lines of a play script, such as "tap Pause" or "fight".
    void Play(std::string_view script) { Driver(App()).RunScript(script); }

    // Hits until it dies: a character may dodge, or be safe for a moment.
    void Kill(Ref<StatsController> victim) {
        ASSERT_TRUE(RunUntil([victim] {
            if (!victim->Dead()) victim->TakeDamageSpecial(victim->MaxHealth());
            return victim->Dead();
        }));
    }
    void KillPlayer() { Kill(Player().Stats()); }
    // Kills the current section's enemies and waits for the portal.
    void ClearSection() {
        for (const auto& enemy : std::vector(Level().AliveEnemies())) Kill(enemy->GetComponent<StatsController>());
        ASSERT_TRUE(RunUntil(IsPortalOpen, 30));
    }
    // Stands on the open portal until it is entered, and waits for the next section, if there is one, to wake.
    void TakePortal() {
        const int section = Level().CurrentSectionIndex();
        Player().Owner().SetPosition(Level().Portal()->Owner().Position());
        ASSERT_TRUE(RunUntil([section] { return Level().CurrentSectionIndex() > section; }));
        if (section + 1 < Level().SectionCount()) Run(1.4f);
    }
    // From wherever the run is to the won screen.
    void WinRun() {
        while (Level().CurrentSectionIndex() < Level().SectionCount() && !HasFatalFailure()) {
            ClearSection();
            TakePortal();
        }
        ASSERT_TRUE(RunUntil(HasEnded));
    }
};
