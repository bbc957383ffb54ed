#include <filesystem>

#include "drive/driver.h"
#include "progress/save/save_file.h"
#include "support/engine_test.h"

namespace {

using Replay = EngineTest;

// A run won by the bot, its rewards taken, and a while of random input in the menu: all of it drawn from the one seed
// and clock, so the save that it leaves must come out the same, byte for byte.
TEST_F(Replay, OneSeedClockAndScriptGiveTheSameSaveTwice) {
    constexpr const char* Script = R"(save tests/saves/workshop.qgv
start stage 1
fight to win within 300
until shown Rewards/Continue within 30
tap Rewards/Continue
until scene MainMenu within 30
monkey 40
quit)";
    const auto play = [&] {
        std::filesystem::remove_all(Home());
        Restart();
        Driver driver(App());
        driver.RunScript(Script, "replay");
        return Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName()));
    };
    const std::string first = play();
    const std::string second = play();
    EXPECT_NE(first, Files::Read(Driver::InRepository("tests/saves/workshop.qgv")));
    EXPECT_TRUE(first == second) << "the two saves differ";
}

}  // namespace
