#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/ads/ads_configuration.h"

// An advert network. Each load or show answers exactly once, later; an error is a text code.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void Warmup() = 0;
    virtual bool HasAdsToShow(const AdData& ad) = 0;
    virtual void LoadAd(const AdData& ad, Action<> onSuccess, Action<std::string> onError) = 0;
    virtual void ShowAd(const AdData& ad, Action<AdData> onSuccess, Action<std::string> onError) = 0;
};
