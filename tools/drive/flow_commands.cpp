// The commands that steer the script and the clocks.
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "run/loading/global_loading_manager.h"

namespace {
const DriveCommand include("include", [](Driver& driver, Arguments& arguments) {
    driver.RunFile(Driver::InRepository(arguments.Word()));
});

const DriveCommand allow("allow", [](Driver& driver, Arguments& arguments) { driver.Allow(arguments.Word()); });

const DriveCommand scene("scene", [](Driver& driver, Arguments& arguments) {
    driver.StartFrom(arguments.Word());
    driver.Step();
});

const DriveCommand waitSeconds("wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); });

const DriveCommand moveClock("clock", [](Driver&, Arguments& arguments) {
    constexpr double TicksPerHour = 3600 * 1e7;
    constexpr float MostHours = 1e7;
    // The clamp keeps the product within 3.6e17, far below the 9.2e18 that a 64-bit integer holds,
    // so a huge number does not overflow the rounding.
    Application::ShiftClock(std::llround(Clamp(arguments.Number(), -MostHours, MostHours) * TicksPerHour));
});

const DriveCommand untilScene("until scene", [](Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto hasCome = [&] {
        const auto cover = FindComponent<GlobalLoadingManager>();
        // The name alone is not enough, as the scene can be active while the loading manager is
        // still busy. Where no manager is found, the name decides.
        return Scenes::ActiveName() == name && !(cover && cover->IsLoading());
    };
    driver.Until(hasCome, arguments.Within(), "the scene did not come");
});

const DriveCommand quit("quit", [](Driver& driver, Arguments&) {
    driver.Step();
    Application::RequestQuit();
    driver.Until(Application::HasQuit, 30, "the game did not quit");
});
}  // namespace
