#pragma once

#include "engine/core/application.h"
#include "engine/system/files.h"

// The settings of a bench that plays the real game: a fresh home, no window or echoed log, and one seed, clock,
// device and language, so that each start plays the same game.
inline AppSettings GameSettings(const TemporaryFolder& home) {
    AppSettings settings;
    settings.home = home.Path();
    settings.headless = true;
    settings.echoLog = false;
    settings.seed = 1;
    settings.startTicks = 639'032'040'000'000'000;
    settings.deviceName = "Bench";
    settings.locale = "en-US";
    return settings;
}
