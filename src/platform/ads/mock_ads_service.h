#pragma once

#include <memory>

#include "platform/ads/ads_service.h"

// Adverts that load in half a second and are watched to the end in one, showing nothing. One flag serves every
// placement.
class MockAdsService final : public IAdsService, public std::enable_shared_from_this<MockAdsService> {
public:
    void Warmup() override {}
    bool HasAdsToShow(const AdData&) override { return _loaded; }
    void LoadAd(const AdData& ad, Action<> onSuccess, Action<std::string> onError) override;
    void ShowAd(const AdData& ad, Action<AdData> onSuccess, Action<std::string> onError) override;

private:
    bool _loaded = false;
};
