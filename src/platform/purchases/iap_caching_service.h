#pragma once

#include "progress/services/singleton_resource_component.h"

// Keeps the store's prices fresh in the background: it fetches them every minute, and five seconds after a failure.
class IAPCachingService : public SingletonResourceComponent<IAPCachingService> {
public:
    static void Describe(TypeInfo<IAPCachingService>& type);

    void StartFetch();
    // Fetches when the prices have gone stale while the game was in the background.
    void RegainFocus();

private:
    enum class State { IDLE, FETCHING, SUCCEEDED, FAILED };

    void SubSetup() override {}
    void Update() override;
    void OnApplicationPause(bool paused) override;

    float _lastFetchTime = 0;
    float _timer = 0;
    State _state = State::IDLE;
};
