#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/system/publisher/cloud_slots.h"

class PlayerSave;

// Keeps the player's save in a slot of the publisher's cloud. One write is in flight at a time, the newest save waits
// behind it, and a write that fails is tried again until it succeeds. Every answer comes on a later frame.
class CloudSave : public Component {
public:
    static constexpr const char* DefaultCloudSaveSlotId = "VelmarsDefaultCloudSaveSlotId";
    // A save is null when the slot is empty or cannot be decoded.
    using LoadCallback = Action<SlotStatus, std::shared_ptr<PlayerSave>>;
    using ConflictCallback = Action<std::shared_ptr<PlayerSave>, std::shared_ptr<PlayerSave>>;  // Local, remote.

    static void Describe(TypeInfo<CloudSave>& type);
    // Empty until the launcher has been loaded.
    static Ref<CloudSave> Instance();
    // Logs an error and gives null for content that is no save, and keeps a copy of it in the home.
    static std::shared_ptr<PlayerSave> GetPlayerSave(const std::string& content);

    // Calls one of the two, unless a later load takes this one's place.
    void LoadSaves(LoadCallback onLoaded, ConflictCallback onConflict);
    void SaveSlot(std::shared_ptr<PlayerSave> save, ConflictCallback onConflict);
    // Calls back whatever the outcome.
    void ResolveConflict(ConflictResolution resolution, Action<> onResolved);
    void DeleteRemoteSaveSlot();

    // Waits for the write in flight and the save behind it, but for no more than a few seconds.
    Routine FinishWrites();
    // Forgets every operation under way. None of them calls back.
    void DropPending();

private:
    void OnCreate() override;

    static void KeepDamaged(const std::string& content);
    static Routine GetSlotId(std::string& slotId);
    Routine Read(LoadCallback onLoaded, ConflictCallback onConflict);
    Routine Write(std::shared_ptr<PlayerSave> save, ConflictCallback onConflict);
    Routine WaitBeforeRetry();
    static Routine Resolve(ConflictResolution resolution, Action<> onResolved);
    static Routine Delete();

    bool _isWaitingResponse = false;
    std::shared_ptr<PlayerSave> _cachedPlayerSave;
    int _numberOfAttempts = 0;
    bool _retryAtOnce = false;
    RoutineHandle _reading;
};
