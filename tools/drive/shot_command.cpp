#include "drive/driver.h"
#include "engine/graphics/screen.h"

namespace {

const DriveCommand shot("shot", [](Driver& driver, Arguments& arguments) {
    const std::string file = Driver::InRepository(arguments.Word());
    // A frame first, so that there is a scene, laid out as the commands before left it.
    driver.Step();
    Screen::SaveScreenshot(file);
});

}  // namespace
