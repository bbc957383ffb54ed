/*
 * Gives both buttons of the defeat panel the same way out, through one shared function.
 */
#include "run/end/end_game_player_lost_screen.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "run/loading/global_loading_manager.h"
#include "run/loot/global_loot_manager.h"

namespace {

void KeepLootAndLeave() {
    Time::SetScale(1);
    // The loot is settled before the change to the menu is asked for.
    GlobalLootManager::OperateCurrentLoot();
    GlobalLoadingManager::Instance()->GoToMenu();
}

}  // namespace

REGISTER_TYPE(EndGamePlayerLostScreen) {
    FIELD(backToMenuButton);
    FIELD(tryAgainButton);
}

void EndGamePlayerLostScreen::OnCreate() {
    backToMenuButton->OnClick().AddListener(KeepLootAndLeave);
    tryAgainButton->OnClick().AddListener(KeepLootAndLeave);
}
