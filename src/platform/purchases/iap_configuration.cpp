/*
 * Looks up products in the catalogue asset by id or by the current platform's store key, and picks
 * out the bundles. The results are copies, so changing one leaves the catalogue as it is.
 */
#include "platform/purchases/iap_configuration.h"

#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

namespace {

// Searches from the back: among the ids a, b, a it finds the third entry. The key can come from a
// data member or a member function, as a ranges projection takes both.
template <class KeyOf>
IAPProduct FindLast(const std::vector<IAPProduct>& products, std::string_view key, KeyOf keyOf) {
    const auto found = std::ranges::find(products.rbegin(), products.rend(), key, keyOf);
    return found == products.rend() ? IAPProduct() : *found;
}

}  // namespace

REGISTER_TYPE(IAPConfiguration) { FIELD(Products); }

Ref<IAPConfiguration> IAPConfiguration::Instance() {
    return CachedAsset<IAPConfiguration>("Collections/IAP Configuration");
}

IAPProduct IAPConfiguration::FindProduct(std::string_view id) const { return FindLast(Products, id, &IAPProduct::Id); }

IAPProduct IAPConfiguration::FindByStoreId(std::string_view storeKey) const {
    return FindLast(Products, storeKey, &IAPProduct::GetCurrentPlatformKey);
}

std::vector<IAPProduct> IAPConfiguration::GetAllBundles() const {
    std::vector<IAPProduct> bundles;
    std::ranges::copy_if(Products, std::back_inserter(bundles), &IAPProduct::IsBundle);
    return bundles;
}
