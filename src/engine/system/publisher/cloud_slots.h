#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/system/pending.h"

class Json;

NAMED_ENUM(SlotStatus, Ok, SlotConflict, UnknownSlotId, InvalidSlotId, NoProfile, IoError, TooLarge);
NAMED_ENUM(ConflictResolution, KeepLocal, KeepRemote);

struct SlotConflict {
    std::string local;
    std::string remote;
};

struct SlotResult {
    SlotStatus status = SlotStatus::Ok;
    // From ListIds.
    std::vector<std::string> slotIds = {};
    // From a Read that is Ok. A slot that was never written reads as UnknownSlotId.
    std::optional<std::string> content = {};
    // With the status SlotConflict.
    std::optional<SlotConflict> conflict = {};
};

// The current profile's save slots in the publisher's cloud, which is a folder that several homes can share. Each
// call's work is done on the thread that writes the game's files, in the order asked, and quitting waits for it; the
// answer comes at the start of a later frame.
//
// A home remembers which revision of a slot it last saw, and writing over any other is a conflict. Content that could
// not be sent, for a conflict or an error, waits in the home: the next Read sends it, or reports the conflict again.
//
// The folders may be shared, so nothing there is trusted: a link that leads out of them is not followed, and a slot
// file that is no file, or too large, is set aside as damaged (renamed "<file>.damaged") and reads as no slot.
namespace CloudSlots {
// Far above any save: what a slot may hold, and what is read of one.
constexpr size_t LargestSlot = 16 << 20;
// Plain letters, digits, '-' and '_'.
bool IsValidSlotId(std::string_view id);
// What the game can have written: ListIds leaves out a slot whose content is no JSON object, or one that this check
// refuses. It is called on the writing thread, so it must use only what it holds.
void AcceptOnly(std::function<bool(const Json& content)> isSlot);
Pending<SlotResult> ListIds();
Pending<SlotResult> Read(const std::string& slotId);
Pending<SlotResult> Write(const std::string& slotId, const std::string& content);
Pending<SlotResult> ResolveConflict(const std::string& slotId, ConflictResolution resolution);
Pending<SlotResult> Delete(const std::string& slotId);
}  // namespace CloudSlots
