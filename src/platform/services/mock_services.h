#pragma once

#include <memory>

#include "platform/services/cloud_service.h"
#include "platform/services/play_center_service.h"

// What a mock service does in place of talking to anybody.
struct MockReply {
    // Calls `onSuccess` after a second of game time, or `onError` with the mock error.
    static void Send(Action<> onSuccess, Action<std::string> onError = {}, bool succeeds = true);
};

// A cloud that is the device's stored settings. It connects in a second, and stays connected.
class MockCloudService final : public ICloudService, public std::enable_shared_from_this<MockCloudService> {
public:
    // A mock that does not succeed shows how the game bears a failure.
    explicit MockCloudService(bool succeeds = true) : _succeeds(succeeds) {}

    void Warmup() override {}
    bool IsConnected() const override { return _isConnected; }
    void Connect(Action<> onSuccess, Action<std::string> onError) override;
    void Synchronize() override;
    void Synchronize(Action<> onSuccess, Action<std::string> onError) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    // The settings hold more than the cloud's keys, so this deletes only CLOUD_KEY.
    void RemoveAllKeys() override;

private:
    bool _isConnected = false;
    bool _succeeds;
};

// An account that takes a second to sign in or out.
class MockPlayCenterService final : public IPlayCenterService,
                                    public std::enable_shared_from_this<MockPlayCenterService> {
public:
    explicit MockPlayCenterService(bool succeeds = true) : _succeeds(succeeds) {}

    bool IsConnected() const override { return _connected; }
    void Connect(Action<> onSuccess, Action<std::string> onError) override { Become(true, onSuccess, onError); }
    void Disconnect(Action<> onSuccess, Action<std::string> onError) override { Become(false, onSuccess, onError); }

private:
    void Become(bool connected, Action<> onSuccess, Action<std::string> onError);

    bool _connected = false;
    bool _succeeds;
};
