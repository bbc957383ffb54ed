#pragma once

#include <optional>

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/system/publisher/cloud_slots.h"
#include "engine/system/publisher/publisher.h"
#include "platform/cloud/save_type.h"

class CloudSave;
class PlayerSave;
class SaveConfirmationPopUp;
class SaveConflictContainer;

// The game's link with the publisher's platform. It signs the player in, loads the profile's save from the cloud slot,
// the local file or afresh, lets the player settle a conflict between two saves, and sends the game on to the intro or
// the menu. The launcher scene's first handler stays for good, to deal with later profile switches and conflicts.
class KvxHandler : public Component {
public:
    static void Describe(TypeInfo<KvxHandler>& type);

    // Empty until the launcher has been loaded.
    static Ref<KvxHandler> Instance();
    // Names the save file and the stored volumes. "ppd" until somebody has signed in.
    static std::string CurrentProfileName();
    // True while the save in memory is on its way out: it is another profile's, or lost a conflict. It must not be
    // written then.
    static bool IsReplacingSave();

    // The platform's access button. It shows in the main menu only.
    static void ShowKvxMenu();
    static void HideKvxMenu();

    // The game's culture code for a profile's locale.
    static std::string CultureFor(const PublisherLocale& locale);

    const std::string& CurrentProfile() const { return _currentProfile; }
    void CheckUserAutentication();

    // A side that could not be decoded is null.
    void ShowCloudSaveConflict(const std::shared_ptr<PlayerSave>& local, const std::shared_ptr<PlayerSave>& remote);
    void SelectLocalSave();
    void SelectRemoteSave();

private:
    static constexpr const char* NoProfileName = "ppd";

    void OnCreate() override;
    void OnStart() override;

    void OnUserStateChange(const PublisherState& state);
    void LoadSave();
    void ResolveLoad(SlotStatus status, const std::shared_ptr<PlayerSave>& remote);
    void ShowUnopenableSave();
    void TryUnopenableSaveAgain();
    void StartWithoutUnopenableSave();
    void SetupNextScene();
    void UpdateCurrentCulture();
    Routine ShowAccessibilityMenu();
    void OnFirstOptionsClosed();
    Routine LoadMainGameScene();

    void ConfirmationPopUpActivate(const std::shared_ptr<PlayerSave>& save, SaveType side);
    void OnSaveSelected(SaveType side);
    void SelectCloudSaveConflictResolution(ConflictResolution resolution, bool reload);
    void CloseConflictScreen();

    Ref<SaveConflictContainer> _localSaveContainer;
    Ref<SaveConflictContainer> _cloudSaveContainer;
    Ref<SaveConfirmationPopUp> _saveConfirmationPopUp;
    Ref<SceneObject> _saveConflictScreen;
    Ref<SceneObject> _loadingImage;

    PublisherState _sdkState;
    Ref<CloudSave> _cloudSave;
    std::string _currentProfile = NoProfileName;
    std::string _sceneName;
    bool _isSaveLoaded = false;
    bool _isReplacingSave = false;
    // The side the player chose in a conflict that reloads: the next load takes it, however old.
    std::optional<ConflictResolution> _chosenSide;
    // The cloud's side of the conflict on screen.
    std::shared_ptr<PlayerSave> _conflictRemote;
    RoutineHandle _leaving;
};
