#pragma once

#include <memory>

#include "platform/ads/ads_service.h"
#include "utils/collections/class_singleton.h"

// The one way to show adverts. One plays at a time, with the input held; a watched advert's reward is granted and
// saved before its caller hears of it, and the next advert is loaded after each outcome. Failures show in the popup.
class GlobalAdsManager final : public ClassSingleton<GlobalAdsManager>, public IAdsService {
public:
    GlobalAdsManager() { Warmup(); }

    // Installs the mock, unless there is a service already.
    void Warmup() override;
    void SetService(std::shared_ptr<IAdsService> service) { _service = std::move(service); }

    bool HasAdsToShow(const AdData& ad) override { return _service->HasAdsToShow(ad); }
    // With one loaded already, `onError` hears at once, with no text. A failed load is tried again until it succeeds.
    void LoadAd(const AdData& ad, Action<> onSuccess = {}, Action<std::string> onError = {}) override;
    // Ignored, without an answer, while another advert plays.
    void ShowAd(const AdData& ad, Action<AdData> onSuccess = {}, Action<std::string> onError = {}) override;
    bool IsShowing() const { return _isShowing; }

private:
    void EndShowing();

    std::shared_ptr<IAdsService> _service;
    bool _isShowing = false;
};
