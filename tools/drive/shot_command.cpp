#include "drive/driver.h"
#include "engine/graphics/screen.h"

namespace {

const DriveCommand shot("shot", [](Driver& driver, Arguments& arguments) {
    const std::string file = Driver::InRepository(arguments.Word());
    // A frame first, so that there is a scene, laid out as the commands before left it.
    driver.Step();
    Screen::SaveScreenshot(file);
});

// draw frames: from now on each frame is drawn as the game draws it, where it changed and only then.
const DriveCommand drawFrames("draw frames", [](Driver& driver, Arguments&) {
    driver.DrawFrames();
    driver.KeepDrawnPictures();
});

// expect frame drawn | skipped: what the last frame needed. A skipped frame's screenshot must be the last picture drawn.
const DriveCommand expectFrame("expect frame", [](Driver& driver, Arguments& arguments) {
    const std::string expected = arguments.Word();
    if (expected != "drawn" && expected != "skipped") throw CommandFailed("say drawn or skipped");
    const bool drawn = driver.LastFrameWasDrawn();
    if (drawn != (expected == "drawn")) throw CommandFailed(drawn ? "the frame was drawn" : "the frame was skipped");
    if (!drawn && Screen::Capture().pixels != driver.LastDrawnPicture().pixels)
        throw CommandFailed("the screenshot differs from the last picture drawn");
});

}  // namespace
