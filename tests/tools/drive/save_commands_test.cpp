#include "drive/driver.h"
#include "engine/system/files.h"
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

}  // namespace
