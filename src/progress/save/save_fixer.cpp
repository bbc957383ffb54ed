/*
 * Runs the repair of a save and collects what it reports as text. Fix hands a SaveReport to
 * PlayerSave::Fix, and the static helpers add lines to such a report, or do nothing when given
 * null. The popup at the end only leads to the repair scene.
 */
#include "progress/save/save_fixer.h"

#include <fmt/core.h>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "progress/save/player_save.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"

void SaveReport::AppendLine(std::string_view line) { _text.append(line).push_back('\n'); }

std::string SaveFixer::Fix(const std::shared_ptr<PlayerSave>& save) {
    SaveReport report;
    try {
        if (save) {
            save->Fix(&report);
        } else {
            // A null save still yields a line, so it cannot be taken for one that had nothing
            // wrong.
            report.AppendLine("Save is completely EMPTY");
        }
    } catch (const std::exception& error) {
        Log::Error("The repair of the save failed: {}", error.what());
        // Lines gathered before the exception are dropped; the cause goes to the log alone.
        return "Something went very wrong on the fix :(";
    }
    return report.Text();
}

void SaveFixer::SafeAppendToBuilder(SaveReport* report, std::string_view line) {
    if (report) report->AppendLine(line);
}

void SaveFixer::ReportCount(SaveReport* report, std::string_view list, size_t count, size_t correct) {
    // For a list "Weapons" with 3 entries where 5 belong: "Weapons.Count was wrong. It was 3, the
    // correct is 5".
    SafeAppendToBuilder(report, fmt::format("{}.Count was wrong. It was {}, the correct is {}", list, count, correct));
}

void SaveFixer::OpenFixSavePopup() {
    PopupManager::Instance()->ShowComplex({.title = "FIX SAVE",
                                           .description = "ARE YOU SURE?",
                                           .okKey = Strings::OK_CONFIRM,
                                           .cancelKey = Strings::CANCEL_CONFIRM,
                                           .isSingleButton = false,
                                           .onOk = [] { Scenes::Load("FixSave"); }});
}
