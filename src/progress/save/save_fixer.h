#pragma once

#include <memory>
#include <string>
#include <string_view>

class PlayerSave;

// What a repair changed in a save, one line for each thing.
class SaveReport {
public:
    void AppendLine(std::string_view line);
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Makes a save fit to play, whether it is old, damaged, or was written before the game's data changed. The records
// repair themselves; this is the way in.
class SaveFixer {
public:
    // Gives the report, which is empty when nothing was wrong. Never throws: a repair that fails says so instead, and
    // leaves the save as far as it got.
    static std::string Fix(const std::shared_ptr<PlayerSave>& save);

    // Does nothing without a report.
    static void SafeAppendToBuilder(SaveReport* report, std::string_view line);
    // The line for a list of the wrong length.
    static void ReportCount(SaveReport* report, std::string_view list, size_t count, size_t correct);

    // Asks whether to open the developers' repair screen.
    static void OpenFixSavePopup();
};
