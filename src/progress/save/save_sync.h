#pragma once

#include <optional>
#include <string>
#include <string_view>

class PlayerSave;

// How the save of this home stands to the cloud's. Dates cannot tell which of two copies is newer, for a clock may be
// set back, so the home keeps a record beside the save ("player.sync") of the last time the two met: a local file of
// revision `local` then held nothing that the cloud's copy, of revision `cloud`, lacked. The save's own format is left
// as it is.
namespace SaveSync {
struct Record {
    std::string local;
    std::string cloud;
};

// The revision of a save's compact JSON: the same for the file and the slot, which hold one save in two layouts.
std::string RevisionOf(std::string_view compactJson);

// Nothing when the home has no record, as one of an older build has not, or it cannot be read.
std::optional<Record> Read(const std::string& profile);
// Written in turn with the save, on the writing thread.
void Write(const std::string& profile, const Record& record);

// Which of two different copies is the newer, as far as the record can tell: the local save when only it has moved
// since the record, the cloud's when the local one has not. Nothing when both have moved, or there is no record: the
// player chooses.
enum class Newer { Local, Cloud };
std::optional<Newer> Compare(const std::string& profile, const PlayerSave& local, const PlayerSave& cloud);

// Before a copy of the save gives way to the other, it is kept beside the save: "player.qgv.replaced" for the local
// one, "player.cloud.replaced" for the cloud's. Each holds the last one replaced.
void KeepReplaced(const std::string& profile, const PlayerSave& save, Newer replacedBy);
}  // namespace SaveSync
