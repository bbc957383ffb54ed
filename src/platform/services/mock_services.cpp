/*
 * Stands in for the cloud and the player's account with answers that come after a wait instead of
 * from a server. Both mocks wrap their change of state and the caller's callback in one success
 * action and give it to MockReply, so the state changes only when the answer arrives. The cloud's
 * texts live in the device's stored settings.
 */
#include "platform/services/mock_services.h"

#include "engine/system/stored_settings.h"
#include "platform/services/global_cloud_manager.h"
#include "progress/services/strings.h"
#include "utils/collections/external_routine.h"

namespace {

Routine ReplyLater(Action<> onSuccess, Action<std::string> onError, bool succeeds) {
    co_await Seconds(1);
    if (succeeds) {
        onSuccess();
    } else {
        onError(Strings::ERROR0_MOCK_ERROR);
    }
}

}  // namespace

void MockReply::Send(Action<> onSuccess, Action<std::string> onError, bool succeeds) {
    ExternalRoutine::StartRoutine(ReplyLater(std::move(onSuccess), std::move(onError), succeeds));
}

void MockCloudService::Connect(Action<> onSuccess, Action<std::string> onError) {
    const auto connect = [this, onSuccess] {
        // Set before the callback, so a caller that asks IsConnected inside it gets true.
        _isConnected = true;
        onSuccess();
    };
    MockReply::Send(Bind(this, connect), onError, _succeeds);
}

void MockCloudService::Synchronize() { StoredSettings::Save(); }

// Answers within the call, unlike Connect, and leaves the error callback unused even in a mock
// made to fail.
void MockCloudService::Synchronize(Action<> onSuccess, Action<std::string>) {
    Synchronize();
    onSuccess();
}

void MockCloudService::SetString(const std::string& key, const std::string& value) {
    StoredSettings::SetString(key, value);
}

std::string MockCloudService::GetString(const std::string& key) const { return StoredSettings::GetString(key); }

void MockCloudService::RemoveAllKeys() { StoredSettings::DeleteKey(GlobalCloudManager::CLOUD_KEY); }

void MockPlayCenterService::Become(bool connected, Action<> onSuccess, Action<std::string> onError) {
    const auto become = [this, connected, onSuccess] {
        _connected = connected;
        onSuccess();
    };
    MockReply::Send(Bind(this, become), onError, _succeeds);
}
