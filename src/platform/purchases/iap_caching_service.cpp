/*
 * Runs a small state machine from Update: IDLE fetches at once, FETCHING waits for a callback, and
 * SUCCEEDED and FAILED count up to their own delay before the next fetch. RegainFocus goes by the
 * time of the last fetch instead of the timer.
 */
#include "platform/purchases/iap_caching_service.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "platform/purchases/global_iap_manager.h"

namespace {

constexpr float FreshSeconds = 60;
constexpr float RetrySeconds = 5;

}  // namespace

REGISTER_TYPE(IAPCachingService) { BASE(SingletonResourceComponent<IAPCachingService>); }

void IAPCachingService::Update() {
    if (_state == State::FETCHING) return;
    if (_state == State::IDLE) return StartFetch();
    _timer += Time::Delta();
    if (_timer < (_state == State::SUCCEEDED ? FreshSeconds : RetrySeconds)) return;
    _timer = 0;
    StartFetch();
}

void IAPCachingService::StartFetch() {
    _lastFetchTime = Time::Now();
    // Set before the request, since a callback that runs inside it must have the last word on the
    // state.
    _state = State::FETCHING;
    // An empty catalogue answers inside the call, so the next try is left to the next frame.
    const auto onFetched = [this](const std::vector<IAPProduct>& products) {
        _state = products.empty() ? State::IDLE : State::SUCCEEDED;
    };
    const auto onError = [this](const std::string&) { _state = State::FAILED; };
    // With the cache still full, the manager would answer from it and the store would not be asked
    // again.
    GlobalIAPManager::Instance().ClearCache();
    GlobalIAPManager::Instance().RequestProducts({}, Bind(this, onFetched), Bind(this, onError));
}

void IAPCachingService::RegainFocus() {
    if (_state != State::FETCHING && Time::Now() - _lastFetchTime > FreshSeconds) StartFetch();
}

void IAPCachingService::OnApplicationPause(bool paused) {
    if (!paused) RegainFocus();
}
