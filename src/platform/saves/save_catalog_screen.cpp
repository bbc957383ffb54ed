/*
 * Lists the saves of a shared online catalogue and lets the user load, delete or upload one.
 * OnEnable points the shared row handlers at this screen, and each request runs as a routine that
 * waits for its HTTP answer. `_isBusy` guards against a second request, and a blocker covers the
 * screen during listing, deleting and uploading. Succeeded releases both on failure, so each
 * routine releases them itself only on success. `_views` holds the rows on screen and must match
 * what is shown.
 */
#include "platform/saves/save_catalog_screen.h"

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/system/http.h"
#include "engine/ui/controls/button.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/save/save_fixer.h"
#include "progress/services/blocker_service.h"
#include "progress/services/input_popup_manager.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"
#include "run/loading/global_configuration.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// Showing and hiding must use the same key, and Fail relies on it to lift the blocker of whichever
// routine failed.
constexpr const char* BlockerKey = "SaveCatalog";
// The request travels as a POST, and the header names the method that the server should apply
// instead.
const std::vector<std::pair<std::string, std::string>> JsonOverride(const char* method) {
    return {{"Content-type", "application/json"}, {"X-HTTP-Method-Override", method}};
}

std::string Root() { return GlobalConfiguration::SaveCatalogAddress() + "/Saves"; }
// A name becomes one part of a URL path, so characters such as a slash must not split it.
std::string Segment(const std::string& name) { return Http::EscapeSegment(name); }
std::string ThisDevice() { return Application::Settings().deviceName; }

void Tell(const std::string& text) {
    PopupManager::Instance()->ShowRaw("SAVE CATALOGUE", text, RosettaStone::Interpret(Strings::OK_CONFIRM), "");
}

}  // namespace

REGISTER_TYPE(SaveCatalogScreen) {
    FIELD(RetriveSavesButton);
    FIELD(RetrievingContainer);
    FIELD(RetrieveContainer);
    FIELD(DataRetrievedContainer);
    FIELD(SimplePlayerSavePrefab);
    FIELD(ListContainer);
    FIELD(CurrentSave);
    FIELD(alternateColors1);
    FIELD(alternateColors2);
    FIELD(DeviceName);
    FIELD(SaveName);
    FIELD(RequestSeconds);
    METHOD(RetrieveSaves);
}

void SaveCatalogScreen::OnCreate() {
    RetriveSavesButton->OnClick().AddListener(Bind(this, &SaveCatalogScreen::RetrieveSaves));
}

void SaveCatalogScreen::OnEnable() {
    RetrievingContainer->SetActive(false);
    RetrieveContainer->SetActive(true);
    DataRetrievedContainer->SetActive(false);
    // The handlers are shared by all rows, those made later too, so setting them once here is
    // enough.
    auto& handlers = PlayerSaveSimpleView::Handlers();
    handlers.OnUse = Bind(this, &SaveCatalogScreen::Use);
    // Deleting goes by device and save name alone, so the save itself is dropped here. It may be
    // null for a corrupt row.
    handlers.OnDelete = Bind(this, [this](PlayerSaveSimpleView::Save, std::string device, std::string save,
                                          Ref<PlayerSaveSimpleView> row) { ConfirmDelete(device, save, row); });
    handlers.OnUpload = Bind(this, &SaveCatalogScreen::Upload);
    // A row's own repair is not offered.
    handlers.OnFix = [](PlayerSaveSimpleView::Save) {};
    ShowCurrent();
}

void SaveCatalogScreen::ShowCurrent() {
    const auto save = GlobalStatsManager::LoadedSave();
    CurrentSave->Show(true, true, ThisDevice(), save->SaveName(), save);
}

// Tells the user itself when the address is empty, so callers only have to stop.
bool SaveCatalogScreen::HasAddress() const {
    if (!GlobalConfiguration::SaveCatalogAddress().empty()) return true;
    Tell("No save catalogue address is set, so nothing was sent.");
    return false;
}

// Takes the request by value so that the timeout can be set on its own copy.
Pending<HttpResponse> SaveCatalogScreen::Send(HttpRequest request) const {
    request.timeout = RequestSeconds;
    return Http::Send(request);
}

// On false, Fail has already cleared `_isBusy`, lifted the blocker and told the user, so the
// caller just leaves. On true, nothing has been released and the caller must do it.
bool SaveCatalogScreen::Succeeded(const HttpResponse& response, const std::string& what) {
    if (!response.IsNetworkError() && !response.IsHttpError()) return true;
    Fail(response.IsNetworkError() ? "network error: " : "http error: ", response.error, what);
    return false;
}

void SaveCatalogScreen::Fail(const std::string& kind, const std::string& error, const std::string& what) {
    Log::Warning("{}{}", kind, error);
    _isBusy = false;
    BlockerService::Instance()->HideBlocker(BlockerKey);
    Tell(what + " failed: " + error);
}

// General requests

Routine SaveCatalogScreen::Patch(std::string url, std::string body) {
    // Held across the wait, so that listing, uploading and a confirmed deletion refuse to start
    // meanwhile. Failures here are logged without a popup.
    _isBusy = true;
    const HttpRequest request{.method = "POST", .url = url, .headers = JsonOverride("PATCH"), .body = body};
    const Pending<HttpResponse> answer = Send(request);
    const HttpResponse response = co_await answer;
    _isBusy = false;
    if (response.IsNetworkError() || response.IsHttpError()) {
        Log::Warning("{}{}", response.IsNetworkError() ? "network error: " : "http error: ", response.error);
    }
}

Routine SaveCatalogScreen::Post(std::string url, std::string body) {
    _isBusy = true;
    const HttpRequest request{
        .method = "POST", .url = url, .headers = {{"Content-Type", "application/json"}}, .body = body};
    const Pending<HttpResponse> answer = Send(request);
    const HttpResponse response = co_await answer;
    _isBusy = false;
    if (response.IsNetworkError() || response.IsHttpError()) {
        Log::Warning("{}", response.error);
    } else {
        Log::Info("{}", response.body);
    }
}

Routine SaveCatalogScreen::Put(std::string url, std::string body) {
    _isBusy = true;
    const HttpRequest request{
        .method = "PUT", .url = url, .headers = {{"Content-Type", "application/json"}}, .body = body};
    const Pending<HttpResponse> answer = Send(request);
    const HttpResponse response = co_await answer;
    _isBusy = false;
    Log::Info("{}", response.status);
    if (!response.error.empty()) Log::Warning("{}", response.error);
}

// Listing

void SaveCatalogScreen::RetrieveSaves() {
    // The busy check comes first, so a click during a request does nothing and brings up no
    // message.
    if (_isBusy || !HasAddress()) return;
    StartRoutine(Listing());
}

Routine SaveCatalogScreen::Listing() {
    _isBusy = true;
    BlockerService::Instance()->ShowBlocker(BlockerKey, true);
    RetrievingContainer->SetActive(true);
    RetrieveContainer->SetActive(false);

    const HttpRequest request{.url = Root() + ".json"};
    const Pending<HttpResponse> answer = Send(request);
    const HttpResponse response = co_await answer;
    // Only puts the containers back; the flag and the blocker are released by Fail, which has run
    // before each use.
    const auto giveUp = [this] {
        RetrievingContainer->SetActive(false);
        RetrieveContainer->SetActive(true);
    };
    if (!Succeeded(response, "Listing the saves")) co_return giveUp();
    try {
        // If Parse throws, the assignment does not happen and `_devices` keeps the previous
        // listing.
        _devices = RemoteSaveDevices::Parse(response.body);
    } catch (const std::exception& error) {
        Fail("malformed answer: ", error.what(), "Listing the saves");
        co_return giveUp();
    }
    _isBusy = false;
    ShowList();
    BlockerService::Instance()->HideBlocker(BlockerKey);
}

void SaveCatalogScreen::ShowList() {
    // The prefab is an object in the scene: it is active while it is copied, and hidden again
    // after the last row.
    SimplePlayerSavePrefab->Owner().SetActive(true);
    for (const auto& view : _views) {
        // A view may already be gone, and a null one has no owner to destroy.
        if (view) Destroy(view->Owner());
    }
    _views.clear();
    for (const auto& [device, saves] : _devices.Lookup) {
        for (const auto& [name, save] : saves.Lookup) {
            const auto row = AddRow();
            // AddRow has already counted the new row, so the first row sees size 1 and takes
            // alternateColors1, and the second sees 2 and takes alternateColors2.
            row->ShowBackground(_views.size() % 2 == 1 ? alternateColors1 : alternateColors2);
            // Only saves listed under this device's name get a delete button.
            row->Show(false, device == ThisDevice(), device, name, save);
        }
    }
    SimplePlayerSavePrefab->Owner().SetActive(false);
    RetrievingContainer->SetActive(false);
    RetrieveContainer->SetActive(false);
    DataRetrievedContainer->SetActive(true);
}

Ref<PlayerSaveSimpleView> SaveCatalogScreen::AddRow() {
    // The earlier state is put back afterwards: still active in the middle of ShowList, but hidden
    // again when an upload adds a single row.
    const bool wasActive = SimplePlayerSavePrefab->Owner().IsActiveSelf();
    SimplePlayerSavePrefab->Owner().SetActive(true);
    const auto row = Instantiate(SimplePlayerSavePrefab->Owner(), ListContainer)->GetComponent<PlayerSaveSimpleView>();
    SimplePlayerSavePrefab->Owner().SetActive(wasActive);
    _views.push_back(row);
    return row;
}

// Using

void SaveCatalogScreen::Use(PlayerSaveSimpleView::Save save, const std::string& saveName,
                            Ref<PlayerSaveSimpleView> row) {
    // A copy, so that the row keeps what the catalogue holds.
    auto used = SaveFile::FromJson(SaveFile::ToJson(*save, false));
    // The catalogue's name for the save replaces the one inside its JSON, should they differ.
    used->SetSaveName(saveName);
    GlobalStatsManager::LoadFromExternal(used);
    const std::string report = SaveFixer::Fix(used);
    GlobalStatsManager::ExecuteSaveInitializer();
    // The repair has run either way; this only decides whether its report is shown.
    if (!GlobalConfiguration::IgnoreErrorHandling() && !report.empty()) {
        PopupManager::Instance()->ShowRaw("SAVE FIXER", "Errors fixed:\n" + report, "Ok", "");
    }
    // Comes after the repair and the initializer, so that their changes are part of what is saved.
    GlobalStatsManager::SaveGame();
    ShowCurrent();
    CurrentSave->Blink();
    // The row turns grey and loses its buttons, and stays so until the next listing builds new
    // rows.
    row->Block();
}

// Deleting

void SaveCatalogScreen::ConfirmDelete(const std::string& deviceName, const std::string& saveName,
                                      Ref<PlayerSaveSimpleView> row) {
    // The question is asked before any state changes, so cancelling needs no undoing.
    const std::string question = "Are You sure you want to delete \"" + deviceName + "/" + saveName + "\"?";
    PopupManager::Instance()->ShowComplex({.title = "CONFIRM",
                                           .description = question,
                                           .okKey = Strings::OK_CONFIRM,
                                           .cancelKey = Strings::CANCEL_CONFIRM,
                                           .isSingleButton = false,
                                           .onOk = Bind(this, [this, deviceName, saveName, row] {
                                               // Checked when the user confirms, not when the popup
                                               // opens, because another request may have begun in
                                               // between.
                                               if (!_isBusy && HasAddress())
                                                   StartRoutine(Delete(deviceName, saveName, row));
                                           })});
}

// The names and the row are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine SaveCatalogScreen::Delete(std::string deviceName, std::string saveName, Ref<PlayerSaveSimpleView> row) {
    _isBusy = true;
    BlockerService::Instance()->ShowBlocker(BlockerKey, false);
    const HttpRequest request{.method = "POST",
                              .url = Root() + "/" + Segment(deviceName) + "/" + Segment(saveName) + ".json",
                              .headers = JsonOverride("DELETE")};
    const Pending<HttpResponse> answer = Send(request);
    const HttpResponse response = co_await answer;
    // On failure the row stays, since the save may still be in the catalogue.
    if (!Succeeded(response, "Deleting " + deviceName + "/" + saveName)) co_return;
    _isBusy = false;
    BlockerService::Instance()->HideBlocker(BlockerKey);
    // Leaves the list as well as the screen, because Upload and SaveToRemote call into each view
    // without a null check.
    std::erase(_views, row);
    if (row) Destroy(row->Owner());
}

// Uploading

void SaveCatalogScreen::Upload(PlayerSaveSimpleView::Save save, const std::string& deviceName,
                               const std::string& saveName) {
    if (_isBusy || !HasAddress()) return;
    // The screen's own DeviceName and SaveName fields win when set: with DeviceName "Lab", a save
    // from "Pad" is uploaded under "Lab".
    const std::string device = DeviceName.empty() ? deviceName : DeviceName;
    const std::string proposed = SaveName.empty() ? saveName : SaveName;
    std::vector<std::string> names;
    for (const auto& view : _views) names.push_back(view->SaveName());
    InputPopupManager::Instance()->Show(proposed, names, "Choose a name!", "Choose a descriptive save name",
                                        Bind(this, [this, save, device](const std::string& chosen) {
                                            StartRoutine(SaveToRemote(save, device, chosen));
                                        }));
}

Routine SaveCatalogScreen::SaveToRemote(PlayerSaveSimpleView::Save save, std::string deviceName,
                                        std::string saveName) {
    _isBusy = true;
    BlockerService::Instance()->ShowBlocker(BlockerKey, false);
    const std::string what = "Uploading " + deviceName + "/" + saveName;

    // Asks for the device's entry first, because the shape and the address of the upload depend on
    // whether it exists.
    const HttpRequest existence{.url = Root() + "/" + Segment(deviceName) + ".json"};
    const Pending<HttpResponse> foundAnswer = Send(existence);
    const HttpResponse found = co_await foundAnswer;
    // Without a sure answer, a new device's body would replace everything that the device holds.
    if (!Succeeded(found, what)) co_return;
    // An empty body or a JSON null both mean that the catalogue has nothing under this device.
    const bool deviceExists = !found.body.empty() && found.body != "null";

    // The save takes its new name only once it is uploaded.
    const std::string oldName = save->SaveName();
    // Set just long enough for ToJson to write the new name into the JSON. There is no wait before
    // it is put back, so no other routine sees it.
    save->SetSaveName(saveName);
    Json entry = Json::EmptyObject();
    entry[saveName] = Json::Parse(SaveFile::ToJson(*save, false));
    save->SetSaveName(oldName);
    Json body = entry;
    // For save "Run" of device "Pad", an existing device gets {"Run": ...} at its own address, and
    // a new one gets {"Pad": {"Run": ...}} at the root. The address below must follow the same
    // choice.
    if (!deviceExists) {
        body = Json::EmptyObject();
        body[deviceName] = entry;
    }
    const HttpRequest patch{.method = "POST",
                            .url = Root() + "/" + (deviceExists ? Segment(deviceName) + "/" : "") + ".json",
                            .headers = JsonOverride("PATCH"),
                            .body = body.Dump()};
    const Pending<HttpResponse> patchAnswer = Send(patch);
    const HttpResponse patched = co_await patchAnswer;
    if (!Succeeded(patched, what)) co_return;
    save->SetSaveName(saveName);

    // Uploading over a listed name adds no second row; the row already there stays as it is.
    if (std::ranges::none_of(_views, [&](const auto& view) { return view->Matches(deviceName, saveName); })) {
        const auto row = AddRow();
        row->ShowBackground(_views.size() % 2 == 1 ? alternateColors1 : alternateColors2);
        row->Show(false, true, deviceName, saveName, save);
        // Must come after Show, which turns the buttons on.
        row->DisableButtonsContainer();
        row->Blink();
    }
    // From now on the current save is shown under the names it was uploaded with.
    CurrentSave->Show(true, true, deviceName, saveName, save);
    _isBusy = false;
    BlockerService::Instance()->HideBlocker(BlockerKey);
}
