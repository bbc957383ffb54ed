#include "engine/system/publisher/cloud_slots.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/files.h"
#include "engine/system/publisher/publisher.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SlotExtension = ".slot";

std::string CloudRoot() { return Application::Settings().cloud; }
std::string CloudFolder() { return CloudRoot() + "/" + Publisher::CurrentProfileId(); }

// What this home keeps of the publisher's.
std::string HomeRoot() { return Application::Settings().home + "/publisher"; }

// Whether `path`, once its links are followed, still lies in `root`. The root itself may be a link: the player may
// have put the cloud or the home anywhere.
bool LiesIn(const std::string& root, const std::string& path) {
    std::error_code unknown;
    const fs::path from = fs::weakly_canonical(root, unknown);
    if (unknown) return false;
    const fs::path to = fs::weakly_canonical(path, unknown);
    if (unknown) return false;
    return std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first == from.end();
}

// A link planted in a shared cloud folder must not make the game read or write where it points.
void RequireInside(const std::string& root, const std::string& folder) {
    if (!LiesIn(root, folder)) throw FileError(fmt::format("{} leads out of {}", folder, root));
}

// A file of a slot: only a file of its own, of a size that a save can have, that lies where it seems to. Anything
// else is set aside, as damaged, and reads as no file; `notices` says so.
std::optional<std::string> ReadIfThere(const std::string& root, const std::string& file,
                                       std::vector<std::string>& notices) {
    if (!Files::IsTaken(file)) return std::nullopt;
    try {
        if (!LiesIn(root, file)) throw UnfitFileError(fmt::format("{} leads out of {}", file, root));
        if (!Files::Exists(file)) throw UnfitFileError(fmt::format("{} is not a file", file));
        return Files::Read(file, CloudSlots::LargestSlot);
    } catch (const UnfitFileError& unfit) {
        notices.push_back(fmt::format("{}; it is kept as {}", unfit.what(), Files::SetAside(file)));
        return std::nullopt;
    }
}

// A revision is named by its content (64-bit FNV-1a), so a slot that was deleted and written again, or a cloud folder
// put back from a backup, cannot pass for one that a home has seen.
std::string RevisionOf(std::string_view content) {
    uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : content) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

// What this home remembers of the current profile's slots.
std::string HomeFolder() { return HomeRoot() + "/" + Publisher::CurrentProfileId(); }

std::mutex acceptingMutex;
std::function<bool(const Json&)> accepting;

// Slots hold what the game wrote: one JSON object, of the kind it said.
bool IsSlotContent(std::string_view content) {
    try {
        const Json json = Json::Parse(content);
        const std::scoped_lock lock(acceptingMutex);
        return json.IsObject() && (!accepting || accepting(json));
    } catch (const JsonError&) {
        return false;
    }
}

// One slot of the current profile: its file in the cloud, and what this home remembers of it. It holds the names of
// its files, so that it can be used on the writing thread; what it set aside is told in `notices`.
class Slot {
public:
    explicit Slot(const std::string& id)
        : _cloudRoot(CloudRoot()),
          _homeRoot(HomeRoot()),
          _cloudFile(fmt::format("{}/{}{}", CloudFolder(), id, SlotExtension)) {
        const std::string inHome = fmt::format("{}/{}", HomeFolder(), id);
        _seenFile = inHome + ".seen";
        _unsentFile = inHome + ".unsent";
    }

    SlotResult Read() const {
        RequireFolders();
        if (const auto unsent = InHome(_unsentFile)) {
            if (SlotResult sent = Send(*unsent); sent.status != SlotStatus::Ok) return sent;
        }
        const auto content = InCloud();
        if (!content) return {SlotStatus::UnknownSlotId};
        MarkSeen(*content);
        return {.content = content};
    }

    SlotResult Write(const std::string& content) const {
        if (content.size() > CloudSlots::LargestSlot) return {SlotStatus::TooLarge};
        RequireFolders();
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
        RequireFolders();
        const auto unsent = InHome(_unsentFile);
        if (unsent && resolution == ConflictResolution::KeepLocal) Upload(*unsent);
        // Keeping the remote side does not count as seeing it: the game must read it before it may write again.
        Files::Delete(_unsentFile);
        return {};
    }

    SlotResult Delete() const {
        RequireFolders();
        if (!Files::Exists(_cloudFile) && !Files::Exists(_unsentFile)) return {SlotStatus::UnknownSlotId};
        for (const std::string& file : {_cloudFile, _unsentFile, _seenFile}) Files::Delete(file);
        return {};
    }

    const std::shared_ptr<std::vector<std::string>>& Notices() const { return _notices; }

private:
    void RequireFolders() const {
        RequireInside(_cloudRoot, fs::path(_cloudFile).parent_path());
        RequireInside(_homeRoot, fs::path(_seenFile).parent_path());
    }

    std::optional<std::string> InCloud() const { return ReadIfThere(_cloudRoot, _cloudFile, *_notices); }
    std::optional<std::string> InHome(const std::string& file) const { return ReadIfThere(_homeRoot, file, *_notices); }

    SlotResult Send(const std::string& content) const {
        const auto remote = InCloud();
        if (remote && *remote != content && InHome(_seenFile) != RevisionOf(*remote))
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

    std::string _cloudRoot, _homeRoot, _cloudFile, _seenFile, _unsentFile;
    std::shared_ptr<std::vector<std::string>> _notices = std::make_shared<std::vector<std::string>>();
};

// Answered without a file touched.
Pending<SlotResult> Refused(SlotStatus status) {
    const Pending<SlotResult> answer;
    Publisher::AnswerLater([answer, status] { answer.Complete({status}); });
    return answer;
}

// The files are touched on the writing thread, in turn with the game's other writes, so that the frame does not wait
// for the disk; the answer comes back on the game's thread. A failure is told there too, and so is what was set aside.
template <class Operation>
Pending<SlotResult> Request(Operation operation, std::shared_ptr<std::vector<std::string>> notices = {}) {
    if (Publisher::CurrentProfileId().empty()) return Refused(SlotStatus::NoProfile);
    const Pending<SlotResult> answer;
    const auto result = std::make_shared<SlotResult>();
    Files::WorkLater({CloudFolder(), HomeFolder()}, [result, operation] { *result = operation(); },
                     [answer, result, notices](const std::optional<std::string>& error) {
                         if (notices) {
                             for (const std::string& notice : *notices) Log::Warning("Cloud slot: {}", notice);
                         }
                         if (error) Log::Warning("Cloud slot: {}", *error);
                         answer.Complete(error ? SlotResult{SlotStatus::IoError} : std::move(*result));
                     });
    return answer;
}

template <class Operation>
Pending<SlotResult> RequestOn(const std::string& slotId, Operation operation) {
    if (!CloudSlots::IsValidSlotId(slotId)) return Refused(SlotStatus::InvalidSlotId);
    const Slot slot(slotId);
    return Request([slot, operation] { return operation(slot); }, slot.Notices());
}

}  // namespace

void CloudSlots::AcceptOnly(std::function<bool(const Json&)> isSlot) {
    const std::scoped_lock lock(acceptingMutex);
    accepting = std::move(isSlot);
}

bool CloudSlots::IsValidSlotId(std::string_view id) {
    constexpr size_t MaxBytes = 100;
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !id.empty() && id.size() <= MaxBytes && std::ranges::all_of(id, isPlain);
}

// Only what the game can have written: a slot of a plain id, a file of its own in this profile's folder, holding a
// JSON object. Anything else there, a note or a copy that a sync made, is no slot.
Pending<SlotResult> CloudSlots::ListIds() {
    return Request([root = CloudRoot(), folder = CloudFolder()] {
        SlotResult result;
        RequireInside(root, folder);
        for (const fs::path file : Files::List(folder)) {
            const std::string id = file.stem();
            if (file.extension() != SlotExtension || file.has_parent_path() || !IsValidSlotId(id)) continue;
            const std::string path = folder + "/" + file.native();
            try {
                if (LiesIn(root, path) && IsSlotContent(Files::Read(path, LargestSlot))) result.slotIds.push_back(id);
            } catch (const FileError&) {
                // Read as no slot when it is asked for.
            }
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
