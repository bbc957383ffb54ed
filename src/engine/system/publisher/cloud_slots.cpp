#include "engine/system/publisher/cloud_slots.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/system/files.h"
#include "engine/system/publisher/publisher.h"

namespace {

constexpr std::string_view SlotExtension = ".slot";

std::string CloudFolder() { return Application::Settings().cloud + "/" + Publisher::CurrentProfileId(); }

std::optional<std::string> ReadIfThere(const std::string& file) {
    if (!Files::Exists(file)) return std::nullopt;
    return Files::Read(file);
}

// A revision is named by its content (64-bit FNV-1a), so a slot that was deleted and written again, or a cloud folder
// put back from a backup, cannot pass for one that a home has seen.
std::string RevisionOf(std::string_view content) {
    uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : content) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

// What this home remembers of the current profile's slots.
std::string HomeFolder() {
    return fmt::format("{}/publisher/{}", Application::Settings().home, Publisher::CurrentProfileId());
}

// One slot of the current profile: its file in the cloud, and what this home remembers of it. It holds the names of
// its files, so that it can be used on the writing thread.
class Slot {
public:
    explicit Slot(const std::string& id) : _cloudFile(fmt::format("{}/{}{}", CloudFolder(), id, SlotExtension)) {
        const std::string inHome = fmt::format("{}/{}", HomeFolder(), id);
        _seenFile = inHome + ".seen";
        _unsentFile = inHome + ".unsent";
    }

    SlotResult Read() const {
        if (const auto unsent = ReadIfThere(_unsentFile)) {
            if (SlotResult sent = Send(*unsent); sent.status != SlotStatus::Ok) return sent;
        }
        const auto content = ReadIfThere(_cloudFile);
        if (!content) return {SlotStatus::UnknownSlotId};
        MarkSeen(*content);
        return {.content = content};
    }

    SlotResult Write(const std::string& content) const {
        try {
            SlotResult sent = Send(content);
            if (sent.status != SlotStatus::Ok) Files::Write(_unsentFile, content);
            return sent;
        } catch (const FileError&) {
            Files::Write(_unsentFile, content);
            throw;
        }
    }

    SlotResult Resolve(ConflictResolution resolution) const {
        const auto unsent = ReadIfThere(_unsentFile);
        if (unsent && resolution == ConflictResolution::KeepLocal) Upload(*unsent);
        // Keeping the remote side does not count as seeing it: the game must read it before it may write again.
        Files::Delete(_unsentFile);
        return {};
    }

    SlotResult Delete() const {
        if (!Files::Exists(_cloudFile) && !Files::Exists(_unsentFile)) return {SlotStatus::UnknownSlotId};
        for (const std::string& file : {_cloudFile, _unsentFile, _seenFile}) Files::Delete(file);
        return {};
    }

private:
    SlotResult Send(const std::string& content) const {
        const auto remote = ReadIfThere(_cloudFile);
        if (remote && *remote != content && ReadIfThere(_seenFile) != RevisionOf(*remote))
            return {.status = SlotStatus::SlotConflict, .conflict = SlotConflict{content, *remote}};
        Upload(content);
        return {};
    }

    void Upload(const std::string& content) const {
        Files::Write(_cloudFile, content);
        MarkSeen(content);
        Files::Delete(_unsentFile);
    }

    void MarkSeen(const std::string& content) const { Files::Write(_seenFile, RevisionOf(content)); }

    std::string _cloudFile, _seenFile, _unsentFile;
};

// Answered without a file touched.
Pending<SlotResult> Refused(SlotStatus status) {
    const Pending<SlotResult> answer;
    Publisher::AnswerLater([answer, status] { answer.Complete({status}); });
    return answer;
}

// The files are touched on the writing thread, in turn with the game's other writes, so that the frame does not wait
// for the disk; the answer comes back on the game's thread. A failure is told there too.
template <class Operation>
Pending<SlotResult> Request(Operation operation) {
    if (Publisher::CurrentProfileId().empty()) return Refused(SlotStatus::NoProfile);
    const Pending<SlotResult> answer;
    const auto result = std::make_shared<SlotResult>();
    Files::WorkLater({CloudFolder(), HomeFolder()}, [result, operation] { *result = operation(); },
                     [answer, result](const std::optional<std::string>& error) {
                         if (error) Log::Warning("Cloud slot: {}", *error);
                         answer.Complete(error ? SlotResult{SlotStatus::IoError} : std::move(*result));
                     });
    return answer;
}

template <class Operation>
Pending<SlotResult> RequestOn(const std::string& slotId, Operation operation) {
    if (!Publisher::IsValidId(slotId)) return Refused(SlotStatus::InvalidSlotId);
    return Request([slot = Slot(slotId), operation] { return operation(slot); });
}

}  // namespace

Pending<SlotResult> CloudSlots::ListIds() {
    return Request([folder = CloudFolder()] {
        SlotResult result;
        for (const std::filesystem::path file : Files::List(folder)) {
            if (file.extension() == SlotExtension && !file.has_parent_path() &&
                Publisher::IsValidId(file.stem().string()))
                result.slotIds.push_back(file.stem());
        }
        return result;
    });
}

Pending<SlotResult> CloudSlots::Read(const std::string& slotId) {
    return RequestOn(slotId, [](const Slot& slot) { return slot.Read(); });
}

Pending<SlotResult> CloudSlots::Write(const std::string& slotId, const std::string& content) {
    return RequestOn(slotId, [content](const Slot& slot) { return slot.Write(content); });
}

Pending<SlotResult> CloudSlots::ResolveConflict(const std::string& slotId, ConflictResolution resolution) {
    return RequestOn(slotId, [resolution](const Slot& slot) { return slot.Resolve(resolution); });
}

Pending<SlotResult> CloudSlots::Delete(const std::string& slotId) {
    return RequestOn(slotId, [](const Slot& slot) { return slot.Delete(); });
}
