/*
 * Registers the script commands that prepare a save's progress or begin a stage, patrol or
 * dungeon, and holds the starters behind them. The start commands share one path: skip the first
 * scene, make sure of a local save and its language, wait until loading is idle, then call the
 * starter. Each starter records its choice in GlobalStatsManager and ends by going to the selected
 * stage. The progress command instead works before the game has started and writes the save it
 * will begin from.
 */
#include "drive/run_starter.h"

#include "balance/paper_campaign.h"
#include "drive/driver.h"
#include "drive/starting_save.h"
#include "engine/assets/resources.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/characters/character_types.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/hub/local_save.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_loading_manager.h"
#include "shell/tutorials/tutorial_key.h"
#include "utils/localization/rosetta_stone.h"

namespace {
// Reads the selection at the moment of the call, so a starter must choose first.
void Go() { GlobalLoadingManager::Instance()->GoToGameplay(GlobalStatsManager::SelectedStage()); }

// A script that begins with a run skips the splash, and with it the launcher that sets the save's language.
void PlayFromScript(Driver& driver, Arguments& arguments, const std::function<void(int)>& start) {
    const int index = RoundToInt(arguments.Number());
    const auto isIdle = [] { return !GlobalLoadingManager::Instance()->IsLoading(); };
    driver.SkipFirstScene();
    EnsureLocalSave();
    // The sign-in would give a save without a language that of the machine.
    PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    // The text "null" marks a save without a language; it takes the one of the locale setting, and
    // a save that has one keeps it.
    if (save.SelectedCultureName() == "null")
        save.SetCurrentCulture(KvxHandler::CultureFor(PublisherLocale::Parse(Application::Settings().locale)));
    RosettaStone::LoadCulture(save.SelectedCultureName());
    // Waits out any load still under way, as start sends the loading manager on a route of its
    // own.
    driver.Until(isIdle, 10, "the route under way did not end");
    start(index);
}

const DriveCommand progress("progress", [](Driver& driver, Arguments& arguments) {
    driver.RequireNotStarted();
    EnsureLocalSave();
    PaperCampaign::AdvanceTo(RoundToInt(arguments.Number()));
    if (arguments.Accept("as")) {
        const auto character = ParseEnum<ECharacter>(arguments.Word());
        if (!character) throw CommandFailed("there is no such character");
        GlobalStatsManager::UpdateSelectedCharacter(static_cast<int>(*character));
    }
    for (const ETutorialKey seen : {ETutorialKey::optionsAccessibility, ETutorialKey::initial_cutscene}) {
        GlobalStatsManager::GetPlayerSave().Tutorials().Consume(EnumName(seen));
    }
    // Written last, so that the file has the progress, the character and the consumed tutorials.
    WriteStartingSave(GlobalStatsManager::SaveLocalGame());
});

// "start stage N section M" plays that section alone, as a stage of one room.
const DriveCommand stage("start stage", [](Driver& driver, Arguments& arguments) {
    PlayFromScript(driver, arguments, [&](int index) {
        if (!arguments.Accept("section")) return RunStarter::Stage(index);
        RunStarter::Stage(index, RoundToInt(arguments.Number()));
    });
});

const DriveCommand patrol("start patrol", [](Driver& driver, Arguments& arguments) {
    PlayFromScript(driver, arguments, RunStarter::Patrol);
});

const DriveCommand dungeon("start dungeon", [](Driver& driver, Arguments& arguments) {
    PlayFromScript(driver, arguments, RunStarter::QuorinDungeon);
});
}  // namespace

void RunStarter::Stage(int index, std::optional<int> section) {
    constexpr int StagesPerArea = 11;
    const Ref<StageData> stage = GlobalStatsManager::AllStages().at(index);
    if (section) {
        const auto data = Resources::Find<StageSectionsData>(stage->ResourcePath());
        // Sections count from 0: of three, 2 is the last and 3 fails, before the stage's data is
        // touched.
        if (!data || *section < 0 || *section >= std::ssize(data->Sections())) {
            throw CommandFailed("that stage has no such section");
        }
        data->SetSections({data->Sections()[*section]});
        stage->ResetLevelSections();
    }
    // Stage 10 is the last of area 0, stage 11 the first of area 1.
    GlobalStatsManager::SelectArea(index / StagesPerArea);
    GlobalStatsManager::SetSelectedStage(stage);
    Go();
}

void RunStarter::Patrol(int offer) {
    // Refreshes first, so that the number picks from the current offers.
    GlobalStatsManager::CheckForPatrolsRefresh();
    GlobalStatsManager::CreateNewPatrol(offer, false, false);
    Go();
}

// As the dungeons screen offers them: the area's own, Normal, Hard or Velmar by the save's base difficulty.
void RunStarter::QuorinDungeon(int area) {
    GlobalStatsManager::SelectArea(area);
    const auto screen = Resources::LoadTemplate("menu/quorin_dungeons")->GetComponent<QuorinDungeonsScreen>();
    const auto lists = screen->Lists();
    // Capped at the last list: with four lists, a base difficulty of 5 takes index 3.
    const int difficulty =
        std::min(GlobalStatsManager::GetPlayerSave().BaseDifficulty(), static_cast<int>(lists.size()) - 1);
    for (const auto& dungeon : *lists.at(difficulty)) {
        if (static_cast<int>(dungeon->StageArea()) != area) continue;
        GlobalStatsManager::CreateNewQuorinDungeon(dungeon);
        return Go();
    }
    throw CommandFailed("that area has no dungeon");
}
