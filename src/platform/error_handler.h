#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/callback.h"

// Guards steps that must not take the screen down with them, such as granting a run's loot. Between Init and End a
// failing step is recorded and the next one runs; End then shows each failure in a popup for the player to report.
// The global configuration can turn all this off.
class ErrorHandler {
public:
    // Opens a watch, or joins the one that is open.
    static void Init();
    // Outside a watch this is a plain call.
    static void Watch(const Action<>& action, const std::string& error);
    // Records a failure that was found without an exception. Does nothing outside a watch.
    static void AddError(const std::string& error, const std::exception& exception);
    // Whether the open watch has recorded nothing so far.
    static bool IsSafe();
    static void End();
};
