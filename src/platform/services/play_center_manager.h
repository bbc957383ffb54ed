#pragma once

#include <memory>

#include "platform/services/play_center_service.h"
#include "progress/services/singleton_resource_component.h"

// Signs the player in to game services, and out again. It holds the input while it waits and shows a popup for a
// failure.
class PlayCenterManager : public SingletonResourceComponent<PlayCenterManager> {
public:
    static void Describe(TypeInfo<PlayCenterManager>& type);

    void SetService(std::shared_ptr<IPlayCenterService> service) { _service = std::move(service); }

    bool IsConnected() const { return _service->IsConnected(); }
    // With nothing to change, or during another call, these call `onError` at once with no text.
    void Connect(Action<> onSuccess = {}, Action<std::string> onError = {}) { Change(true, onSuccess, onError); }
    void Disconnect(Action<> onSuccess = {}, Action<std::string> onError = {}) { Change(false, onSuccess, onError); }

private:
    void SubSetup() override;
    void Change(bool connect, Action<> onSuccess, Action<std::string> onError);
    void Finish();

    std::shared_ptr<IPlayCenterService> _service;
    bool _isBusy = false;
};
