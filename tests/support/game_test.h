#pragma once

#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "support/engine_test.h"

// An EngineTest in which a player has signed in to a new game, ready for any code that asks the hub. Nothing has been
// written to disk.
class GameTest : public EngineTest {
protected:
    // Runs after the constructors, so a fixture's constructor can still replace assets.
    void SetUp() override {
        auto save = std::make_shared<PlayerSave>();
        save->NewGame();
        GlobalStatsManager::LoadFromExternal(std::move(save));
        GlobalStatsManager::ExecuteSaveInitializer();
    }

    static PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }
};
