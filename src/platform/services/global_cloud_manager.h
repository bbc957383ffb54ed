#pragma once

#include <memory>

#include "platform/services/cloud_service.h"
#include "utils/collections/class_singleton.h"

// The game's way to the cloud key-value store, whichever service stands behind it. It warms up on first use.
class GlobalCloudManager final : public ClassSingleton<GlobalCloudManager>, public ICloudService {
public:
    static constexpr const char* CLOUD_KEY = "CloudKey";

    GlobalCloudManager() { Warmup(); }

    // Installs the mock, unless there is a service already.
    void Warmup() override;
    void SetService(std::shared_ptr<ICloudService> service) { _service = std::move(service); }

    bool IsConnected() const override { return _service->IsConnected(); }
    void Connect(Action<> onSuccess, Action<std::string> onError) override { _service->Connect(onSuccess, onError); }
    void Synchronize() override { _service->Synchronize(); }
    void Synchronize(Action<> onSuccess, Action<std::string> onError) override {
        _service->Synchronize(onSuccess, onError);
    }
    void SetString(const std::string& key, const std::string& value) override { _service->SetString(key, value); }
    std::string GetString(const std::string& key) const override { return _service->GetString(key); }
    void RemoveAllKeys() override { _service->RemoveAllKeys(); }

private:
    std::shared_ptr<ICloudService> _service;
};
