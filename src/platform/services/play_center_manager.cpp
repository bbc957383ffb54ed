/*
 * Runs one sign-in or sign-out at a time, both through Change. It marks itself busy, blocks the
 * input and gives the service a success and a failure callback. Each of them calls Finish before
 * it tells the caller, so the caller can start another change from its own callback.
 */
#include "platform/services/play_center_manager.h"

#include "engine/reflection/describe.h"
#include "platform/services/mock_services.h"
#include "progress/services/blocker_service.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"

namespace {

constexpr const char* BlockerKey = "Cloud";

}  // namespace

REGISTER_TYPE(PlayCenterManager) { BASE(SingletonResourceComponent<PlayCenterManager>); }

void PlayCenterManager::SubSetup() {
    // A service that was set before setup stays.
    if (!_service) _service = std::make_shared<MockPlayCenterService>();
}

void PlayCenterManager::Change(bool connect, Action<> onSuccess, Action<std::string> onError) {
    if (_isBusy || IsConnected() == connect) return onError("");
    _isBusy = true;
    BlockerService::Instance()->ShowBlocker(BlockerKey, /*transparent=*/connect);

    const auto succeed = Bind(this, [this, onSuccess] {
        Finish();
        onSuccess();
    });
    const auto fail = Bind(this, [this, connect, onError](const std::string& error) {
        Finish();
        PopupManager::Instance()->Show(Strings::ERROR_TITLE, connect ? Strings::ERROR11_CANT_CONNECT_GAME_SERVICES
                                                                     : Strings::ERROR12_CANT_DISCONNECT_GAME_SERVICES);
        onError(error);
    });
    if (connect) {
        _service->Connect(succeed, fail);
    } else {
        _service->Disconnect(succeed, fail);
    }
}

// The service has to answer for this to run: without an answer the blocker stays up and later
// changes are refused.
void PlayCenterManager::Finish() {
    BlockerService::Instance()->HideBlocker(BlockerKey);
    _isBusy = false;
}
