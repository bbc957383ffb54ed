/*
 * Answers both requests by timer alone: each starts a routine on ExternalRoutine that waits,
 * changes the one loaded flag and then calls onSuccess. The error callbacks are dropped.
 */
#include "platform/ads/mock_ads_service.h"

#include "utils/collections/external_routine.h"

namespace {

constexpr float LoadSeconds = 0.5f;
constexpr float WatchSeconds = 1;

Routine AfterLoading(std::weak_ptr<MockAdsService> service, Action<> onLoaded, Action<> onSuccess) {
    co_await Seconds(LoadSeconds);
    // A service destroyed during the wait ends the routine here, and the caller gets no answer.
    if (service.expired()) co_return;
    onLoaded();
    onSuccess();
}

Routine AfterWatching(std::weak_ptr<MockAdsService> service, Action<> onWatched, Action<AdData> onSuccess, AdData ad) {
    co_await Seconds(WatchSeconds);
    if (service.expired()) co_return;
    // The flag drops first, so HasAdsToShow is already false inside onSuccess.
    onWatched();
    onSuccess(ad);
}

}  // namespace

void MockAdsService::LoadAd(const AdData&, Action<> onSuccess, Action<std::string>) {
    Action<> loaded = Bind(this, [this] { _loaded = true; });
    ExternalRoutine::StartRoutine(AfterLoading(weak_from_this(), std::move(loaded), std::move(onSuccess)));
}

void MockAdsService::ShowAd(const AdData& ad, Action<AdData> onSuccess, Action<std::string>) {
    Action<> watched = Bind(this, [this] { _loaded = false; });
    ExternalRoutine::StartRoutine(AfterWatching(weak_from_this(), std::move(watched), std::move(onSuccess), ad));
}
