/*
 * Loads the advert placements as a cached asset and finds one by id through a map built at the
 * first search, so later changes to Ads are not seen.
 */
#include "platform/ads/ads_configuration.h"

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

const AdData AdData::NULL_AD{};

REGISTER_TYPE(AdData) {
    FIELD(Id);
    FIELD(Reward);
    FIELD(PlacementId);
}

REGISTER_TYPE(AdsConfiguration) { FIELD(Ads); }

Ref<AdsConfiguration> AdsConfiguration::AdsConfig() { return CachedAsset<AdsConfiguration>("Collections/Ads Configuration"); }

AdData AdsConfiguration::FindAd(std::string_view id) {
    if (!_hasLookup) {
        for (const AdData& ad : Ads) _lookup.insert_or_assign(ad.Id, ad);
        _hasLookup = true;
    }
    const auto found = _lookup.find(id);
    // An unknown id gives a copy of NULL_AD, which callers can tell by IsNull.
    return found == _lookup.end() ? AdData::NULL_AD : found->second;
}
