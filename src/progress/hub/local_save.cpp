#include "progress/hub/local_save.h"

#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

void EnsureLocalSave() {
    if (GlobalStatsManager::LoadedSave()) return;
    // The profile's own comes first: quitting writes whichever is loaded.
    if (!GlobalStatsManager::LoadFromPrefs()) {
        auto save = std::make_shared<PlayerSave>();
        save->NewGame();
        GlobalStatsManager::LoadFromExternal(std::move(save));
    }
    GlobalStatsManager::ExecuteSaveInitializer();
}
