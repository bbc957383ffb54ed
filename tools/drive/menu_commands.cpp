// The commands that open the menu's side screens as the world map will, and start the run that the pregame screen
// would start.
#include "drive/driver.h"
#include "engine/core/message_router.h"
#include "engine/scene/scenes.h"
#include "meta/patrols/patrols_screen.h"
#include "meta/quorins/quorin_dungeons_screen.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "run/loading/global_loading_manager.h"
#include "run/messages.h"

namespace {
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
        const auto quorin = GlobalStatsManager::GetPlayerSave().FindQuorin(RoundToInt(arguments.Number()));
        if (!quorin) throw CommandFailed("the save has no such Quorin");
        RaiseMessage(MessageTypes::GundexQuorinSelected{quorin});
        RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::quorinInfo});
    } else {
        throw CommandFailed("open patrols, dungeons or quorin N");
    }
});

const DriveCommand playSelected("play selected", [](Driver&, Arguments&) {
    const auto stage = GlobalStatsManager::SelectedStage();
    if (!stage) throw CommandFailed("no stage is selected");
    GlobalLoadingManager::Instance()->GoToGameplay(stage);
});
}  // namespace
