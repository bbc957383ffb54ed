#include "utils/engine/components/screen_shoter.h"

#include "engine/core/application.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ScreenShoter) {
    FIELD(_takePicture);
    FIELD(_file);
    METHOD(TakePicture);
}

void ScreenShoter::Update() {
    // Cleared first, so that a failure is reported once and not every frame.
    if (std::exchange(_takePicture, false)) Screen::SaveScreenshot(Application::Settings().home + "/" + _file + ".png");
}
