#include "drive/driver.h"
#include "engine/system/files.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_sheet.h"
#include "support/engine_test.h"
#include "utils/localization/rosetta_stone.h"

namespace {

using SaveCommands = EngineTest;

TEST_F(SaveCommands, ExpectSaveComparesWhatIsOnDisk) {
    Driver driver(App());
    driver.RunScript("save tests/saves/first_stage_won.qgv");
    for (const std::string holds : {"/_currencies/0 > 0", "/_currencies/0 != -1", "/_selectedCultureName == en-us",
                                    "/_stagesUnlocked/0/StageUnlocks/1 == true"}) {
        EXPECT_NO_THROW(driver.RunScript("expect save " + holds)) << holds;
    }
    for (const std::string fails : {"/_currencies/0 <= 0", "/_currencies/9 != 1", "/_nothing != 1", "/_currencies/0 ~ 1",
                                    "/_stagesUnlocked/0/StageUnlocks/1 == false"}) {
        EXPECT_THROW(driver.RunScript("expect save " + fails), CommandFailed) << fails;
    }
}

// A run started straight from a save speaks the save's language, as it would after the launcher.
TEST_F(SaveCommands, ARunStartedFromASaveSpeaksItsLanguage) {
    const std::string save = Home() + "/portuguese.qgv";
    Files::Write(save, R"({"_selectedCultureName": "pt-br"})");
    Driver driver(App());
    driver.RunScript("save " + save + "\nstart stage 0\nuntil scene Gameplay within 30");
    EXPECT_EQ(RosettaStone::GetText("pause_resume"), "Continuar");
}

// A home that a script kept holds the save of the player who signed in; a run started from it is that player's.
TEST_F(SaveCommands, ARunStartedFromAHomePlaysItsSave) {
    Driver(App()).RunScript("progress 12 as Mirek");
    const std::string home = Home() + "-kept";
    Files::Write(home + "/player.qgv", Files::Read(Home() + "/player.qgv"));
    const auto gear = [] {
        const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
        const int mirek = static_cast<int>(ECharacter::Mirek);
        const auto name = [&](int slot) { return save.GetLoadout(mirek, slot) ? save.GetLoadout(mirek, slot)->NameTag() : ""; };
        return std::pair(name(0), name(1));
    };
    const auto kept = gear();

    settings.home += "-again";
    Restart();
    Driver(App()).RunScript("home " + home + "\nstart stage 12\nuntil scene Gameplay within 30");
    EXPECT_EQ(GlobalStatsManager::SelectedCharacter()->Character(), ECharacter::Mirek);
    EXPECT_EQ(gear(), kept);
    EXPECT_NE(kept.first, "");
    // That save had no language yet, and the sign-in that the run skipped would have given it the machine's.
    EXPECT_EQ(GlobalStatsManager::GetPlayerSave().SelectedCultureName(), "en-us");
}

}  // namespace
