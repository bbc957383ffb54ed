/*
 * Takes the player from the platform's sign-in to a loaded save and the first scene, and settles
 * conflicts between the device's save and the cloud's. A user-state notice starts a load through
 * CloudSave; ResolveLoad picks a side or starts a new game, and SetupNextScene moves on. When
 * neither side can be picked, the conflict screen asks the player, and at sign-in the load then
 * runs again with the answer in `_chosenSide`. `_isSaveLoaded` tells a conflict at sign-in from
 * one during play.
 */
#include "platform/sign_in/kvx_handler.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"
#include "engine/text/format.h"
#include "platform/cloud/cloud_save.h"
#include "platform/cloud/save_confirmation_pop_up.h"
#include "platform/cloud/save_conflict_container.h"
#include "platform/sign_in/kvx_event_relay.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/save/save_sync.h"
#include "progress/services/blocker_service.h"
#include "progress/services/popup_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/scene_names.h"
#include "shell/options/options_screen_manager.h"
#include "shell/tutorials/tutorial_key.h"
#include "utils/localization/rosetta_stone.h"

namespace {
// Holds the handler that was created first, which Instance returns; a later one removes itself in
// OnCreate.
struct FirstHandler {
    Ref<KvxHandler> instance;
};

// Saves store these codes, the irregular ones too.
constexpr std::pair<std::string_view, const char*> CultureByLanguage[] = {
    {"zh-Hant", "zh-tw"}, {"th", "th-th"}, {"ko", "ko-kr"}, {"pl", "pl-pl"}, {"es", "es-la"},
    {"it", "it-it"},      {"tr", "tr-tr"}, {"sv", "sv-se"}, {"fr", "fr-fr"}, {"de", "de-de"},
    {"ar", "ar-sa"},      {"pt", "pt-br"}, {"ja", "jp-jp"}};

bool IsInMainMenu() { return Scenes::ActiveName() == EnumName(SceneNames::MainMenu); }

TutorialSave& Tutorials() { return GlobalStatsManager::GetPlayerSave().Tutorials(); }
}  // namespace

REGISTER_TYPE(KvxHandler) {
    FIELD(_localSaveContainer);
    FIELD(_cloudSaveContainer);
    FIELD(_saveConfirmationPopUp);
    FIELD(_saveConflictScreen);
    FIELD(_loadingImage);
    METHOD(CheckUserAutentication);
    METHOD(SelectLocalSave);
    METHOD(SelectRemoteSave);
}

Ref<KvxHandler> KvxHandler::Instance() { return Static<FirstHandler>().instance; }

std::string KvxHandler::CurrentProfileName() { return Instance() ? Instance()->_currentProfile : NoProfileName; }

bool KvxHandler::IsReplacingSave() { return Instance() && Instance()->_isReplacingSave; }

// Also runs whenever the platform's overlay closes, so the scene check keeps the button from
// appearing during a run.
void KvxHandler::ShowKvxMenu() {
    if (IsInMainMenu()) Publisher::ShowAccessButton();
}

void KvxHandler::HideKvxMenu() { Publisher::HideAccessButton(); }

void KvxHandler::CheckUserAutentication() { Publisher::CheckUser(); }

// Spanish is the one language split by country: es with ES gives es-es, and es with MX goes on to
// the table and gives es-la. Other countries are ignored, so pt with PT gives pt-br. A language
// that is not in the table, English included, gives en-us.
std::string KvxHandler::CultureFor(const PublisherLocale& locale) {
    if (locale.language == "es" && locale.country == "ES") return "es-es";
    for (const auto& [language, culture] : CultureByLanguage) {
        if (language == locale.language) return culture;
    }
    return "en-us";
}

void KvxHandler::OnCreate() {
    if (!Instance()) {
        Static<FirstHandler>().instance = this;
        return;
    }
    // The launcher was loaded again. The first handler hears the answer and does the work.
    CheckUserAutentication();
    SetEnabled(false);
    Destroy(Owner());
}

void KvxHandler::OnStart() {
    // The scene to return to when nobody is signed in. It is read now because the handler outlives
    // this scene.
    _sceneName = Scenes::ActiveName();
    _cloudSave = GetComponent<CloudSave>();
    Owner().KeepAcrossLoads();

    // The listeners are registered before the user check at the end, since its answer comes
    // through the relay and would otherwise go unheard.
    KvxEventRelay& relay = KvxEventRelay::Instance();
    relay.OnUserStateChangeEventRegister().Register(Bind(this, &KvxHandler::OnUserStateChange));
    relay.OnLumoraUIHiddenEventRegister().Register(Bind(&KvxHandler::ShowKvxMenu));
    _saveConfirmationPopUp->OnSaveSelected.AddListener(Bind(this, &KvxHandler::OnSaveSelected));
    for (const auto& side : {_localSaveContainer, _cloudSaveContainer})
        side->OnSaveSelected.AddListener(Bind(this, &KvxHandler::ConfirmationPopUpActivate));
    CheckUserAutentication();
}

// Loading

void KvxHandler::OnUserStateChange(const PublisherState& state) {
    // The notice can come at any point, so whatever the previous load left open is ended first:
    // its conflict screen and its routine on the way to the next scene.
    HideKvxMenu();
    CloseConflictScreen();
    _leaving.Stop();
    // Until ResolveLoad sets this again, a choice between saves counts as one made at sign-in and
    // leads to a reload.
    _isSaveLoaded = false;
    const std::string profile = state.currentProfile ? state.currentProfile->gamerProfileId : "";
    Log::Info("[KvxHandler] UserStateChange to ('{}')", profile);

    // From now on the platform's slots are another player's, so nothing of the old save may reach them.
    if (profile != _currentProfile) {
        _cloudSave->DropPending();
        _isReplacingSave = true;
    }
    // After a sign-out `_currentProfile` still names the last player. If the same player returns,
    // the block above is skipped, but the replacing flag it set at the sign-out holds until
    // ResolveLoad clears it.
    if (!state.currentProfile) {
        if (Scenes::ActiveName() != _sceneName) Scenes::Load(_sceneName);
        return;
    }
    _sdkState = state;
    _currentProfile = profile;
    LoadSave();
}

void KvxHandler::LoadSave() {
    _loadingImage->SetActive(true);
    _cloudSave->LoadSaves(Bind(this, &KvxHandler::ResolveLoad), Bind(this, &KvxHandler::ShowCloudSaveConflict));
}

// Decides which save the game goes on with and installs it. The returns before ResetProfile leave
// the save in memory as it was, so a question to the player can be asked there and the load run
// again afterwards.
void KvxHandler::ResolveLoad(SlotStatus status, const std::shared_ptr<PlayerSave>& remote) {
    // Read even when the cloud's save is taken: a damaged file is then set aside before anything writes over it.
    const auto local = GlobalStatsManager::ReadLocalSave();
    if (GlobalStatsManager::IsSaveUnopenable()) return ShowUnopenableSave();
    // Taken and cleared in one step, so an answer settles one conflict and not a later one. It
    // comes after the check for an unopenable save, so the answer survives a retry.
    const auto chosen = std::exchange(_chosenSide, std::nullopt);
    const bool hasRemote = status == SlotStatus::Ok && remote;
    // A kill between the file's write and the slot's leaves the slot behind the file, whatever their dates say. The
    // record of the last sync tells which of the two has moved since; when both have, the player chooses.
    const bool differ = hasRemote && local && local->Revision() != remote->Revision();
    std::optional<SaveSync::Newer> newer;
    if (differ) {
        // The player's answer goes before the sync record. An empty result means that the record
        // cannot tell, and the player is asked.
        newer = chosen ? (chosen == ConflictResolution::KeepLocal ? SaveSync::Newer::Local : SaveSync::Newer::Cloud)
                       : SaveSync::Compare(_currentProfile, *local, *remote);
        if (!newer) return ShowCloudSaveConflict(local, remote);
        // The losing save is kept before anything below can write over it.
        SaveSync::KeepReplaced(_currentProfile, newer == SaveSync::Newer::Local ? *remote : *local, *newer);
    }

    GlobalStatsManager::ResetProfile();
    BlockerService::Instance()->ClearAll();
    _isReplacingSave = false;

    // Equal revisions leave `newer` empty, so the local save is taken and the slot is not written.
    // If the revisions differ and the local one is newer, it is taken and also sent to the slot
    // below. The cloud's save is taken when it is newer or when there is no local one.
    const bool takesLocal = local && (!hasRemote || newer != SaveSync::Newer::Cloud);
    bool isNewGame = false;
    if (takesLocal) {
        GlobalStatsManager::LoadFromExternal(local);
    } else if (hasRemote) {
        // The file holds nothing that this save lacks, until it is written again.
        SaveSync::Write(_currentProfile, {local ? local->Revision() : "", remote->Revision()});
        GlobalStatsManager::LoadFromExternal(remote);
    } else {
        GlobalStatsManager::GenerateNewSaveData();
        isNewGame = true;
    }
    GlobalStatsManager::ExecuteSaveInitializer();
    _isSaveLoaded = true;
    if (takesLocal && differ) {
        Log::Info("[KvxHandler] The save of this device is kept, and replaces the cloud's");
        _cloudSave->SaveSlot(GlobalStatsManager::LoadedSave(), Bind(this, &KvxHandler::ShowCloudSaveConflict));
    }
    // A new game loads the launcher again and so comes back here. Going on now would open the options twice.
    if (!isNewGame) SetupNextScene();
}

// The save is there, but the game may not read it: nothing is written over it until the player says what to do.
void KvxHandler::ShowUnopenableSave() {
    _loadingImage->SetActive(false);
    // No save tells the language yet.
    if (!GlobalStatsManager::LoadedSave()) RosettaStone::LoadCulture(CultureFor(_sdkState.currentProfile->locale));
    const std::string path = SaveFile::PathFor(_currentProfile);
    PopupManager::Instance()->ShowComplex({.titleKey = "save_unreadable_title",
                                           .description = Format(RosettaStone::GetText("save_unreadable_text"), path),
                                           .okKey = "save_unreadable_retry",
                                           .cancelKey = "save_unreadable_new",
                                           .isSingleButton = false,
                                           .onOk = Bind(this, &KvxHandler::TryUnopenableSaveAgain),
                                           .onCancel = Bind(this, &KvxHandler::StartWithoutUnopenableSave)});
}

void KvxHandler::TryUnopenableSaveAgain() {
    GlobalStatsManager::LetSaveBeRead();
    LoadSave();
}

// If the file cannot be moved, the same popup returns instead of a load, so no new game starts
// over a save that is still in place.
void KvxHandler::StartWithoutUnopenableSave() {
    try {
        GlobalStatsManager::PutUnopenableSaveAside();
    } catch (const FileError& error) {
        Log::Warning("[KvxHandler] The save that cannot be opened cannot be put aside either: {}", error.what());
        return ShowUnopenableSave();
    }
    LoadSave();
}

void KvxHandler::SetupNextScene() {
    _loadingImage->SetActive(false);
    // Comes before either route, so that the options and the game open in the save's language.
    UpdateCurrentCulture();
    const bool isFirstLaunch = Tutorials().CanPlay(EnumName(ETutorialKey::optionsAccessibility));
    _leaving = StartRoutine(isFirstLaunch ? ShowAccessibilityMenu() : LoadMainGameScene());
}

void KvxHandler::UpdateCurrentCulture() {
    PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    // The text "null" marks a save with no language chosen. Only then does the profile's locale
    // decide, so the player's own choice stays.
    if (save.SelectedCultureName() == "null") save.SetCurrentCulture(CultureFor(_sdkState.currentProfile->locale));
    RosettaStone::LoadCulture(save.SelectedCultureName());
}

Routine KvxHandler::ShowAccessibilityMenu() {
    const auto options = OptionsScreenManager::Instance();
    const Action<> onClosed = Bind(this, &KvxHandler::OnFirstOptionsClosed);
    // Removed before it is added, so that a second visit does not leave the callback registered
    // twice.
    options->OnOptionsClosed().Unregister(onClosed);
    options->OnOptionsClosed().Register(onClosed);

    Log::Info("Active Scene {}", Scenes::ActiveName());
    if (IsInMainMenu()) {
        // The name is kept because the active scene may be another one once the menu unloads, and
        // the loop has to wait for this one.
        const std::string menu = Scenes::ActiveName();
        Scenes::Unload(menu);
        while (Scenes::IsLoaded(menu)) co_await NextFrame();
    }
    options->EnableScreen(false, true);
}

void KvxHandler::OnFirstOptionsClosed() { _leaving = StartRoutine(LoadMainGameScene()); }

Routine KvxHandler::LoadMainGameScene() {
    // A conflict can bring a new save at any moment: during a route, which would drop ours, or in a paused run.
    const auto loading = GlobalLoadingManager::Instance();
    while (loading->IsLoading()) co_await NextFrame();
    OptionsScreenManager::Instance()->DisableScreen();
    Time::SetScale(1);

    const std::string intro = EnumName(ETutorialKey::initial_cutscene);
    // The menu needs both an intro that is used up and a next locked level above 0. With the intro
    // used up but level 0 still next, the intro plays again.
    if (!Tutorials().CanPlay(intro) && GlobalStatsManager::GetNextLockedLevel(0) > 0) {
        loading->GoToMenu();
    } else {
        loading->GoToIntro();
        Tutorials().Consume(intro);
    }
}

// Conflicts

void KvxHandler::ShowCloudSaveConflict(const std::shared_ptr<PlayerSave>& local,
                                       const std::shared_ptr<PlayerSave>& remote) {
    // With a side missing there is nothing to ask: the one that exists is selected, and with
    // neither the local path is taken.
    if (!local || !remote) return OnSaveSelected(remote ? SaveType::Remote : SaveType::Local);
    // Held so that SelectLocalSave can keep a copy of what the choice will write over.
    _conflictRemote = remote;
    // Filling the two sides can throw on what a save holds. Selecting the local side then also
    // closes the half-filled screen.
    try {
        _saveConflictScreen->SetActive(true);
        _localSaveContainer->Setup(local, SaveType::Local);
        _cloudSaveContainer->Setup(remote, SaveType::Remote);
    } catch (const std::exception& error) {
        Log::Error("[KvxHandler] The two saves cannot be shown, so the local one is kept: {}", error.what());
        OnSaveSelected(SaveType::Local);
    }
}

// A click on a side decides nothing yet: the popup asks again, and its own event leads to
// OnSaveSelected.
void KvxHandler::ConfirmationPopUpActivate(const std::shared_ptr<PlayerSave>& save, SaveType side) {
    _saveConfirmationPopUp->Owner().SetActive(true);
    _saveConfirmationPopUp->Setup(*save, side);
}

void KvxHandler::OnSaveSelected(SaveType side) { side == SaveType::Remote ? SelectRemoteSave() : SelectLocalSave(); }

void KvxHandler::SelectLocalSave() {
    // During play the save in memory stays, and the slot is written over: what it held is kept first. At sign-in the
    // load that follows keeps it.
    if (const auto remote = std::exchange(_conflictRemote, nullptr); remote && _isSaveLoaded)
        SaveSync::KeepReplaced(_currentProfile, *remote, SaveSync::Newer::Local);
    // During play the save in memory is already the chosen one, so no reload is needed. At sign-in
    // nothing is loaded yet, so the load has to run again.
    SelectCloudSaveConflictResolution(ConflictResolution::KeepLocal, !_isSaveLoaded);
}

void KvxHandler::SelectRemoteSave() {
    // This choice reloads even during play. The waiting writes belong to the save being given up,
    // so they are dropped before the conflict is resolved.
    _cloudSave->DropPending();
    _isReplacingSave = true;
    SelectCloudSaveConflictResolution(ConflictResolution::KeepRemote, true);
}

void KvxHandler::SelectCloudSaveConflictResolution(ConflictResolution resolution, bool reload) {
    CloseConflictScreen();
    // Stored before ResolveConflict, whose callback leads to ResolveLoad, where it is used up.
    // Without a reload nothing would use it up, and it would decide a later conflict unasked.
    if (reload) _chosenSide = resolution;
    _cloudSave->ResolveConflict(resolution, reload ? Bind(this, &KvxHandler::LoadSave) : Action<>());
}

// The popup is closed along with the screen, since a change of profile can come while it is open.
void KvxHandler::CloseConflictScreen() {
    _saveConfirmationPopUp->Owner().SetActive(false);
    _saveConflictScreen->SetActive(false);
}
