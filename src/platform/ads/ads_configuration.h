#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/reward.h"

// One place where an advert can be watched, and what watching it gives.
struct AdData {
    static void Describe(TypeInfo<AdData>& type);

    // The record of an id that the configuration does not hold.
    static const AdData NULL_AD;
    bool IsNull() const { return Id.empty(); }

    std::string Id;
    ::Reward Reward;  // May be empty.
    std::string PlacementId;  // The network's own name for it; only passed along.
};

// The advert placements ("Collections/Ads Configuration"). Of two with one id, the later counts.
class AdsConfiguration : public Asset {
public:
    static void Describe(TypeInfo<AdsConfiguration>& type);

    static Ref<AdsConfiguration> AdsConfig();
    static AdData Find(std::string_view id) { return AdsConfig()->FindAd(id); }

    AdData FindAd(std::string_view id);

    std::vector<AdData> Ads;

private:
    std::map<std::string, AdData, std::less<>> _lookup;  // Built at the first search.
    bool _hasLookup = false;
};
