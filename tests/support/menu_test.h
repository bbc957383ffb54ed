#pragma once

#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "shell/tutorials/tutorial_key.h"
#include "support/engine_test.h"

// An EngineTest that comes to the menu as a player does, through the launcher.
class MenuTest : public EngineTest {
protected:
    // The text of a save that goes straight to the hub.
    static std::string FirstStageWon() { return Files::Read(Driver::InRepository("tests/saves/first_stage_won.qgv")); }

    // Of a player who has seen every tutorial, unless told otherwise.
    void PutSaveInHome(std::string_view text = FirstStageWon(), bool tutorialsSeen = true) {
        std::string save(text);
        if (tutorialsSeen) {
            const std::string list = R"("Keys": [)";
            std::string keys;
            for (const ETutorialKey key : EnumValues<ETutorialKey>()) keys += "\"" + EnumName(key) + "\", ";
            if (const size_t at = save.find(list); at != std::string::npos) save.insert(at + list.size(), keys);
        }
        Files::Write(SaveFile::PathFor(settings.profile), save);
    }
    void Launch() {
        Scenes::Load("KvxLauncher");
        Step();
    }
    // Once the hub has shown what the save has newly opened.
    void LaunchToHub() {
        Launch();
        Play("include tests/play/steps/to_hub.play");
    }
    // Lines of a play script.
    void Play(std::string_view script) { Driver(App()).RunScript(script); }

    static PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }
    static bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }
};
