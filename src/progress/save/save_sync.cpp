/*
 * Decides which of two copies of a save is newer by comparing their revisions with those noted
 * when they last met. RevisionOf makes the revision, Write and Read keep the pair in a small file
 * beside the save, and Compare weighs both copies against it. KeepReplaced stores the losing copy.
 * Writes are queued, and a failed one is only logged.
 */
#include "progress/save/save_sync.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/files.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"

namespace {
// Two revisions of 16 digits and their keys fit in this with room to spare.
constexpr size_t LargestRecord = 1 << 10;

std::string RecordPath(const std::string& profile) {
    std::string path = SaveFile::PathFor(profile);
    // Swaps the extension: "player.qgv" has 10 characters, so the last 4 are cut at position 6 and
    // "player.sync" results.
    return path.replace(path.size() - std::string_view(SaveFile::Extension).size(), std::string::npos, ".sync");
}

void WriteLogged(const std::string& path, std::string text, std::string_view what) {
    // The callback may run after this function has returned, so the path is copied. `what` is only
    // a view: pass text that outlives the write, such as a literal.
    Files::WriteLater(path, std::move(text), [path, what](const std::optional<std::string>& error) {
        if (error) Log::Warning("The {} could not be kept as {}: {}", what, path, *error);
    });
}
}  // namespace

std::string SaveSync::RevisionOf(std::string_view compactJson) {
    // 64-bit FNV-1a.
    uint64_t hash = 0xcbf29ce484222325;
    // Bytes are taken as unsigned, so that those above 0x7F are not sign-extended before the xor.
    // The product wraps at 64 bits, as the hash expects.
    for (const unsigned char byte : compactJson) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::optional<SaveSync::Record> SaveSync::Read(const std::string& profile) {
    const std::string path = RecordPath(profile);
    try {
        if (!Files::IsTaken(path)) return std::nullopt;
        const Json json = Json::Parse(Files::Read(path, LargestRecord));
        return Record{json.At("local").AsString(), json.At("cloud").AsString()};
    } catch (const std::exception& error) {
        // An unreadable record counts as none, so Compare then gives no answer instead of failing.
        Log::Warning("The record of the last sync, {}, cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

void SaveSync::Write(const std::string& profile, const Record& record) {
    const Json json(Json::Members{{"local", record.local}, {"cloud", record.cloud}});
    WriteLogged(RecordPath(profile), json.Dump(true), "record of the sync");
}

std::optional<SaveSync::Newer> SaveSync::Compare(const std::string& profile, const PlayerSave& local,
                                                 const PlayerSave& cloud) {
    const auto record = Read(profile);
    if (!record) return std::nullopt;
    // With a record of local A and cloud B: A against C gives Cloud, D against B gives Local, D
    // against C gives nothing. Should both still match, this first test wins and the answer is
    // Cloud.
    if (local.Revision() == record->local) return Newer::Cloud;
    if (cloud.Revision() == record->cloud) return Newer::Local;
    return std::nullopt;
}

void SaveSync::KeepReplaced(const std::string& profile, const PlayerSave& save, Newer replacedBy) {
    std::string path = SaveFile::PathFor(profile);
    // When the local save wins, it is the cloud's copy that is kept, hence the other name.
    if (replacedBy == Newer::Local) {
        path.replace(path.size() - std::string_view(SaveFile::Extension).size(), std::string::npos, ".cloud");
    }
    path += ".replaced";
    Log::Info("The save that gives way is kept as {}", path);
    WriteLogged(path, SaveFile::ToJson(save, true), "save that gave way");
}
