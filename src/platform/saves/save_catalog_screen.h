#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "platform/saves/player_save_simple_view.h"
#include "platform/saves/remote_saves.h"

class Button;
struct HttpRequest;
struct HttpResponse;
template <class T>
class Pending;

// The developers' shared catalogue of saves, kept in a remote JSON database whose root is a setting: it lists every
// save of every device, loads one into the game, uploads the loaded one under a name, and deletes this device's. A
// request that fails frees the input, says so, and changes no row.
class SaveCatalogScreen : public Component {
public:
    static void Describe(TypeInfo<SaveCatalogScreen>& type);

    void RetrieveSaves();
    // General requests to the database that no screen flow needs; each logs how it went.
    Routine Patch(std::string url, std::string body);
    Routine Post(std::string url, std::string body);
    Routine Put(std::string url, std::string body);
    const std::vector<Ref<PlayerSaveSimpleView>>& Views() const { return _views; }
    // Real seconds that a request may take.
    float RequestSeconds = 20;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Listing();
    void ShowList();
    void Use(PlayerSaveSimpleView::Save save, const std::string& saveName, Ref<PlayerSaveSimpleView> row);
    void ConfirmDelete(const std::string& deviceName, const std::string& saveName, Ref<PlayerSaveSimpleView> row);
    Routine Delete(std::string deviceName, std::string saveName, Ref<PlayerSaveSimpleView> row);
    void Upload(PlayerSaveSimpleView::Save save, const std::string& deviceName, const std::string& saveName);
    Routine SaveToRemote(PlayerSaveSimpleView::Save save, std::string deviceName, std::string saveName);
    Ref<PlayerSaveSimpleView> AddRow();
    bool HasAddress() const;
    Pending<HttpResponse> Send(HttpRequest request) const;
    // Logs a failed answer, frees the input and tells the developer; false for those.
    bool Succeeded(const HttpResponse& response, const std::string& what);
    void Fail(const std::string& kind, const std::string& error, const std::string& what);
    void ShowCurrent();

    Ref<Button> RetriveSavesButton;
    Ref<SceneObject> RetrievingContainer, RetrieveContainer, DataRetrievedContainer;
    Ref<PlayerSaveSimpleView> SimplePlayerSavePrefab;
    Ref<SceneObject> ListContainer;
    Ref<PlayerSaveSimpleView> CurrentSave;
    Color alternateColors1 = Color::White, alternateColors2 = Color::White;
    std::string DeviceName, SaveName;
    bool _isBusy = false;
    std::vector<Ref<PlayerSaveSimpleView>> _views;
    RemoteSaveDevices _devices;
};
