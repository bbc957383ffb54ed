#include "engine/system/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/application.h"
#include "engine/core/log.h"

bool Browser::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Not opening \"{}\": it is no web address", address);
        return false;
    }
    Log::Info("Opening {}", address);
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    if (Application::Settings().headless || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
}
