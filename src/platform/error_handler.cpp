/*
 * Runs steps under one shared ErrorWatch and turns their exceptions into report texts. Init opens
 * the watch, Watch and AddError fill its reports, and End closes it and shows them one popup after
 * another.
 */
#include "platform/error_handler.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"
#include "run/loading/global_configuration.h"

namespace {

// The reports outlast the watch: End leaves them for the popups to read, and the next Init empties
// them.
struct ErrorWatch {
    bool isWatching = false;
    std::vector<std::string> reports;
};

void OpenPopup(size_t index) {
    const std::vector<std::string>& reports = Static<ErrorWatch>().reports;
    // Each OK asks for the next index, so the chain stops here after the last report, or at once
    // when there are none.
    if (index >= reports.size()) return;
    PopupManager::Instance()->ShowComplex({.title = "Please send us a screenshot of this",
                                           .description = reports[index],
                                           .okKey = Strings::OK_CONFIRM,
                                           .onOk = [index] { OpenPopup(index + 1); }});
}

}  // namespace

void ErrorHandler::Init() {
    ErrorWatch& watch = Static<ErrorWatch>();
    if (!watch.isWatching) watch = {!GlobalConfiguration::IgnoreErrorHandling(), {}};
}

void ErrorHandler::Watch(const Action<>& action, const std::string& error) {
    // There is no try on this path, so an exception goes on to the caller.
    if (!Static<ErrorWatch>().isWatching) return action();
    try {
        action();
    } catch (const std::exception& exception) {
        AddError(error, exception);
    } catch (...) {
        AddError(error, std::runtime_error("a failure that is not a standard exception"));
    }
}

void ErrorHandler::AddError(const std::string& error, const std::exception& exception) {
    ErrorWatch& watch = Static<ErrorWatch>();
    if (!watch.isWatching) return;
    watch.reports.push_back(error + " ====> " + exception.what());
    Log::Error("{}", watch.reports.back());
}

bool ErrorHandler::IsSafe() {
    const ErrorWatch& watch = Static<ErrorWatch>();
    return !watch.isWatching || watch.reports.empty();
}

void ErrorHandler::End() {
    // The exchange closes the watch before the first popup opens, and makes a second End do
    // nothing.
    if (std::exchange(Static<ErrorWatch>().isWatching, false)) OpenPopup(0);
}
