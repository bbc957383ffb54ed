/*
 * Answers from the environment, /proc and the C library, asked anew at each call, with fallbacks
 * for the name, the locale and the data folder when the system gives none.
 */
#include "engine/system/machine.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

std::string Machine::Name() {
    char name[256] = {};
    // One byte less than the array is offered, so that a name cut short still ends in a zero.
    return gethostname(name, sizeof name - 1) == 0 && name[0] ? name : "Computer";
}

std::string Machine::Locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = Variable(variable);
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale.empty()) continue;
        // A plain C locale ends the search: LC_ALL=C.UTF-8 gives "en-US" even where LANG is
        // pt_BR.UTF-8, which alone would give "pt-BR".
        if (locale == "C" || locale == "POSIX") break;
        std::ranges::replace(locale, '_', '-');
        return locale;
    }
    return "en-US";
}

std::string Machine::UserDataFolder() {
    // A relative path is ignored, as the XDG standard asks.
    if (const auto folder = Variable("XDG_DATA_HOME"); folder.starts_with('/')) return folder;
    const auto home = Variable("HOME");
    return (home.empty() ? "." : home) + "/.local/share";
}

std::string Machine::ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

int64_t Machine::LocalTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::days YearOneTo1970(719'162);
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch());
    // The offset is the one in force at this moment, so summer time counts.
    return (sinceEpoch + std::chrono::seconds(local.tm_gmtoff) + YearOneTo1970).count();
}
