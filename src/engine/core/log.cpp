/*
 * Passes each message to the log file, then to stderr if its level and the settings call for it,
 * then to the listeners. The state they share sits in one LogState, fetched through Static.
 * LogCaught feeds exceptions into the same path as errors.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/core/wired_event.h"

namespace {
struct LogState {
    LogState() {
        // With no application there is no home folder to write to; the file stays closed and
        // writes to it have no effect.
        if (!Application::Exists()) return;
        const std::string path = Application::Settings().home + "/velmars.log";
        std::rename(path.c_str(), (path + ".old").c_str());
        file.open(path);
    }

    std::ofstream file;
    WiredEvent<LogLevel, std::string> listeners;
    std::set<std::string> saidOnce;
    bool isTellingListeners = false;
};
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    constexpr const char* LevelNames[] = {"info", "warning", "error"};
    LogState& log = Static<LogState>();
    const std::string line = fmt::format("{}: {}\n", LevelNames[static_cast<int>(level)], text);
    // Flushed line by line, so that the file is up to date if the program dies.
    log.file << fmt::format("[{:8.2f}] {}", Time::UnscaledNow(), line) << std::flush;
    if (level != LogLevel::Info && (!Application::Exists() || Application::Settings().echoLog)) {
        std::fputs(line.c_str(), stderr);
    }
    // What a listener logs in turn reaches the file only.
    if (std::exchange(log.isTellingListeners, true)) return;
    // An ordinary exception from a listener comes back into Write as an error while the flag is
    // still set, so it cannot set off the listeners again.
    Guarded({}, [&] { log.listeners.Invoke(level, text); });
    log.isTellingListeners = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    Write(level, fmt::vformat(pattern, args));
}

void Log::ErrorOnce(const std::string& text) {
    if (Static<LogState>().saidOnce.insert(text).second) Write(LogLevel::Error, text);
}

void Log::AddListener(Listener listener) { Static<LogState>().listeners.AddListener(std::move(listener)); }
void Log::RemoveListener(const Listener& listener) { Static<LogState>().listeners.RemoveListener(listener); }

void LogCaught(ObjectId context) {
    try {
        // Rethrows the exception in flight to sort it by type, so this may only be called from
        // within a catch block. FatalError must be caught first, being a std::exception too.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        const Object* object = Object::WithId(context);
        Log::Write(LogLevel::Error, object ? object->DebugName() + ": " + error.what() : error.what());
    }
}
