/*
 * Moves the player's save to and from a cloud slot through routines that ask for the slot id
 * before they touch the slot. SaveSlot starts the Write loop when none is running, and otherwise
 * leaves its save for that loop to pick up. Read first gives the loop a bounded time to finish and
 * cuts its retry wait short. A conflict ends a read or a write through the conflict callback, with
 * both sides decoded. The loop and its callers share the waiting flag, the cached save and the
 * attempt count, which DropPending resets.
 */
#include "platform/cloud/cloud_save.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/system/files.h"
#include "engine/reflection/describe.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/save_file.h"
#include "progress/save/save_sync.h"

namespace {
constexpr float RetryDelayPerAttempt = 2;
constexpr float LongestWaitForWrites = 3;

struct FirstCloudSave {
    Ref<CloudSave> instance;
};

// The result must carry a conflict, as value() throws without one. Either side reaches the
// callback as null if it cannot be decoded.
void ReportConflict(const SlotResult& result, const CloudSave::ConflictCallback& onConflict) {
    const SlotConflict& sides = result.conflict.value();
    onConflict(CloudSave::GetPlayerSave(sides.local), CloudSave::GetPlayerSave(sides.remote));
}

// What throws counts as a failed write, or the queue behind it would never move again. `revision` is that of what
// was sent.
Pending<SlotResult> SendSave(const std::string& slotId, const PlayerSave& save, std::string& revision) {
    try {
        std::string content = SaveFile::ToJson(save, false);
        revision = SaveSync::RevisionOf(content);
        return CloudSlots::Write(slotId, std::move(content));
    } catch (const std::exception& error) {
        Log::Warning("[CloudSave] The save could not be sent: {}", error.what());
        // Completed before it is returned, so the co_await in Write gets IoError and handles it as
        // any other failed write.
        const Pending<SlotResult> failure;
        failure.Complete({SlotStatus::IoError});
        return failure;
    }
}
}  // namespace

REGISTER_TYPE(CloudSave) {}

Ref<CloudSave> CloudSave::Instance() { return Static<FirstCloudSave>().instance; }

void CloudSave::OnCreate() {
    // A second instance destroys its own object and leaves the first one registered.
    if (Instance()) return Destroy(Owner());
    Static<FirstCloudSave>().instance = this;
    // So that a stray file in a shared cloud folder cannot become the slot.
    CloudSlots::AcceptOnly(SaveFile::SaveRecogniser());
}

std::shared_ptr<PlayerSave> CloudSave::GetPlayerSave(const std::string& content) {
    try {
        if (auto save = SaveFile::FromSlot(content)) return save;
        // Joins the path of undecodable content, so an empty slot is logged and gives null too.
        // KeepDamaged then skips it, having nothing to copy.
        throw std::runtime_error("the slot holds no text");
    } catch (const std::exception& error) {
        Log::Error("[CloudSave] Failed to decode player save. Exception: {}", error.what());
        KeepDamaged(content);
        return nullptr;
    }
}

void CloudSave::KeepDamaged(const std::string& content) {
    if (content.empty()) return;
    // Beside the local save, for the next save writes over the slot.
    std::string path = SaveFile::PathFor(SaveFile::CurrentProfileName());
    // Swaps the extension at the end of the path, which PathFor must therefore have put there:
    // with an extension of ".abc", "one.abc" would become "one.cloud".
    path.replace(path.size() - std::string_view(SaveFile::Extension).size(), std::string::npos, ".cloud");
    try {
        Log::Warning("[CloudSave] The damaged cloud save is kept as {}", Files::KeepCopy(path, content));
    } catch (const FileError& error) {
        Log::Error("[CloudSave] The damaged cloud save cannot be kept: {}", error.what());
    }
}

Routine CloudSave::GetSlotId(std::string& slotId) {
    const SlotResult list = co_await CloudSlots::ListIds();
    if (list.status != SlotStatus::Ok) {
        // Being offline is no fault of the game's.
        Log::Warning("[CloudSave] Failed to perform GetSlotIds ('{}'). Error: {}", KvxHandler::CurrentProfileName(),
                     EnumName(list.status));
    }
    // A failed listing does not stop the caller: without ids it goes on with the default one. Of
    // several ids the first is used.
    slotId = list.slotIds.empty() ? DefaultCloudSaveSlotId : list.slotIds.front();
}

void CloudSave::LoadSaves(LoadCallback onLoaded, ConflictCallback onConflict) {
    _reading.Stop();
    _reading = StartRoutine(Read(std::move(onLoaded), std::move(onConflict)));
}

Routine CloudSave::Read(LoadCallback onLoaded, ConflictCallback onConflict) {
    // The slot is preferred to the local file, so it must not be read while it lags behind.
    co_await FinishWrites();
    std::string slotId;
    co_await GetSlotId(slotId);
    const SlotResult result = co_await CloudSlots::Read(slotId);
    Log::Info("[CloudSave] Performing ReadSlot for slot id '{}' ('{}'). Result: {}", slotId,
              KvxHandler::CurrentProfileName(), EnumName(result.status));

    if (result.status == SlotStatus::SlotConflict) {
        ReportConflict(result, onConflict);
    } else {
        // Null can mean no content or content that failed to decode, so the status goes along with
        // it.
        onLoaded(result.status, result.content ? GetPlayerSave(*result.content) : nullptr);
    }
}

void CloudSave::SaveSlot(std::shared_ptr<PlayerSave> save, ConflictCallback onConflict) {
    if (_isWaitingResponse) {
        // Replaces a save already waiting, so only the newest is sent. This call's onConflict is
        // not kept: a conflict is reported through the callback the running loop was started with.
        _cachedPlayerSave = std::move(save);
        Log::Info("[CloudSave] Game is waiting for Response from the server before submiting a new request");
        return;
    }
    _isWaitingResponse = true;
    StartRoutine(Write(std::move(save), std::move(onConflict)));
}

Routine CloudSave::Write(std::shared_ptr<PlayerSave> save, ConflictCallback onConflict) {
    SlotResult result;
    // With A in flight, B and then C may arrive, and C replaces B. Once A is answered, C goes out
    // next, even if A failed, since the newer save makes a retry of A pointless. The loop ends
    // when a write succeeds and nothing waits.
    while (save) {
        std::string slotId;
        co_await GetSlotId(slotId);
        std::string revision;
        result = co_await SendSave(slotId, *save, revision);
        Log::Info("[CloudSave] SaveSlot operation result for slot id '{}' ('{}'). Result: {}", slotId,
                  KvxHandler::CurrentProfileName(), EnumName(result.status));
        if (result.status == SlotStatus::SlotConflict) break;
        if (result.status == SlotStatus::Ok) GlobalStatsManager::RecordCloudSync(revision);

        if (result.status == SlotStatus::Ok || _cachedPlayerSave) {
            _numberOfAttempts = 0;
            save = std::exchange(_cachedPlayerSave, nullptr);
            if (save) Log::Info("[CloudSave] Submiting new SaveSlot request");
        } else {
            ++_numberOfAttempts;
            // A save that arrives during this wait does not end it. The old save is tried once
            // more, and the new one follows whatever the outcome.
            co_await WaitBeforeRetry();
        }
    }

    // After a conflict the waiting save goes too: the player may be about to discard it.
    _cachedPlayerSave = nullptr;
    _numberOfAttempts = 0;
    _isWaitingResponse = false;
    _retryAtOnce = false;
    // Comes after the state is cleared, so that a SaveSlot call made from the callback starts a
    // new loop and is not merely cached.
    if (result.status == SlotStatus::SlotConflict) ReportConflict(result, onConflict);
}

Routine CloudSave::WaitBeforeRetry() {
    // The wait grows with each failure in a row: 2 seconds, then 4, then 6. It is counted in
    // unscaled time, so the game's time scale does not stretch it.
    float left = RetryDelayPerAttempt * _numberOfAttempts;
    for (; left > 0 && !_retryAtOnce; left -= Time::UnscaledDelta()) co_await NextFrame();
    _retryAtOnce = false;
}

Routine CloudSave::FinishWrites() {
    // Raised only while a loop is running. Left over from an idle moment, it would cancel the
    // first retry wait of some later write.
    _retryAtOnce = _isWaitingResponse;
    for (float left = LongestWaitForWrites; left > 0 && _isWaitingResponse; left -= Time::UnscaledDelta())
        co_await NextFrame();
}

void CloudSave::DropPending() {
    // Write is cut off before its own clean-up, so the state is reset by hand. With
    // _isWaitingResponse still set, later saves would be cached and never sent.
    StopAllRoutines();
    _isWaitingResponse = false;
    _cachedPlayerSave = nullptr;
    _numberOfAttempts = 0;
    _retryAtOnce = false;
}

void CloudSave::ResolveConflict(ConflictResolution resolution, Action<> onResolved) {
    StartRoutine(Resolve(resolution, std::move(onResolved)));
}

Routine CloudSave::Resolve(ConflictResolution resolution, Action<> onResolved) {
    std::string slotId;
    co_await GetSlotId(slotId);
    const SlotResult result = co_await CloudSlots::ResolveConflict(slotId, resolution);
    Log::Info("[CloudSave] ResolveConflict operation result for slot id '{}' ('{}') using {}. Result: {}", slotId,
              KvxHandler::CurrentProfileName(), EnumName(resolution), EnumName(result.status));
    onResolved();
}

void CloudSave::DeleteRemoteSaveSlot() { StartRoutine(Delete()); }

Routine CloudSave::Delete() {
    std::string slotId;
    co_await GetSlotId(slotId);
    const SlotResult result = co_await CloudSlots::Delete(slotId);
    Log::Info("[CloudSave] DeleteSlot operation result for slot id '{}' ('{}'). Result: {}", slotId,
              KvxHandler::CurrentProfileName(), EnumName(result.status));
}
