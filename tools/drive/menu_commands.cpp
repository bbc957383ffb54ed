// The commands that open the menu's screens as the world map, the codex and the onboarding will.
#include "drive/driver.h"
#include "engine/core/message_router.h"
#include "engine/scene/scenes.h"
#include "meta/patrols/patrols_screen.h"
#include "meta/quorins/new_quorin_tutorial_unlocker.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "run/messages.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/tutorials/tutorial_controller.h"

namespace {
// Searches inactive objects too, as a closed menu screen may be one, and throws when the scene has
// none, so callers use the result unchecked.
template <class Screen>
Ref<Screen> FindScreen() {
    const auto screen = FindComponent<Screen>(Search::IncludeInactive);
    if (!screen) throw CommandFailed("this scene has no such screen");
    return screen;
}

const DriveCommand open("open", [](Driver&, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "patrols") {
        FindScreen<PatrolsScreen>()->Show();
    } else if (what == "dungeons") {
        FindScreen<QuorinDungeonsScreen>()->Owner().SetActive(true);
    } else if (what == "quorin") {
        // The number is looked up in the loaded save, so a Quorin that the save lacks fails here
        // before any message goes out.
        const auto quorin = GlobalStatsManager::GetPlayerSave().FindQuorin(RoundToInt(arguments.Number()));
        if (!quorin) throw CommandFailed("the save has no such Quorin");
        // The choice goes out before the screen change, so that it is already known when the info
        // screen comes up.
        RaiseMessage(MessageTypes::GundexQuorinSelected{quorin});
        RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::quorinInfo});
    } else if (what == "reveal") {
        const auto quorin = GlobalStatsManager::GetPlayerSave().FindQuorin(RoundToInt(arguments.Number()));
        if (!quorin) throw CommandFailed("the save has no such Quorin");
        const auto unlocker = FindScreen<NewQuorinTutorialUnlocker>();
        // Starts the animation on the unlocker and returns; a script that needs its end has to
        // wait for it.
        unlocker->StartRoutine(unlocker->PlayQuorinAnimation(quorin->Data()));
    } else if (what == "stage") {
        // As a stage button of the world map does: counted from 0, 1-2 is stage 1.
        const int index = RoundToInt(arguments.Number());
        const auto& stages = GlobalStatsManager::AllStages();
        // Checked before anything is selected, so a number out of range leaves the selection as it
        // was.
        if (index < 0 || index >= std::ssize(stages)) throw CommandFailed("there is no such stage");
        // Whole-number division gives the area from 0: with 11 levels to an area, stage 10 is in
        // area 0 and stage 11 in area 1.
        GlobalStatsManager::SelectArea(index / AreaUnlockSaveList::LEVELS_PER_AREA);
        GlobalStatsManager::SetSelectedStage(stages[index]);
        RaiseMessage(MessageTypes::StageSelected{stages[index]});
        RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::pregame});
    } else if (what == "tutorial") {
        // As anything that asks for one does, shown even when seen before.
        const std::string name = arguments.Word();
        const auto key = ParseEnum<ETutorialKey>(name);
        if (!key) throw CommandFailed("there is no tutorial " + name);
        // This one tutorial alone is given a rank; the others get false and an empty text.
        const bool ranked = *key == ETutorialKey::quorinDungeonOnboarding;
        TutorialController::Instance().PlayTutorial(*key, false, true, ranked,
                                                    ranked ? MainScreenManager::DungeonOnboardingRank() : "");
    } else {
        throw CommandFailed("open patrols, dungeons, quorin N, reveal N, stage N or tutorial KEY");
    }
});

}  // namespace
