/*
 * Registers the market's settings for reflection and answers questions about slots and common
 * products from them. The one shared asset comes through CachedAsset.
 */
#include "progress/economy/store_configuration.h"

#include "engine/reflection/describe.h"
#include "meta/market/product.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(ProductToDraw) {
    FIELD(Rarity);
    FIELD(Currency);
    FIELD(Count);
}

REGISTER_TYPE(StoreConfiguration) {
    FIELD(StageToUnlock);
    FIELD(ProductsToDraw);
    FIELD(CommonProducts);
}

Ref<StoreConfiguration> StoreConfiguration::Instance() {
    return CachedAsset<StoreConfiguration>("Collections/Store Configuration");
}

int StoreConfiguration::GetRandomizeCount() const {
    int count = 0;
    // Draws of 3, 2 and 1 make an offer of 6 slots; an empty list makes 0.
    for (const ProductToDraw& draw : ProductsToDraw) count += draw.Count;
    return count;
}

Ref<Product> StoreConfiguration::GetProduct(std::string_view id) const {
    Ref<Product> found;
    for (const Ref<Product>& product : CommonProducts) {
        // No early exit, so a later match replaces an earlier one.
        if (product->Id == id) found = product;
    }
    return found;
}
