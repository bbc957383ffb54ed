#include "drive/driver.h"
#include "support/engine_test.h"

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

}  // namespace
