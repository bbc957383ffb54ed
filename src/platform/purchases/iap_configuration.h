#pragma once

#include "engine/assets/asset.h"
#include "platform/purchases/iap_product.h"

// The catalogue of what is sold for real money. A search that misses gives a null product; of two that match, the later
// wins.
class IAPConfiguration : public Asset {
public:
    static void Describe(TypeInfo<IAPConfiguration>& type);
    static Ref<IAPConfiguration> Instance();
    static IAPProduct Find(std::string_view id) { return Instance()->FindProduct(id); }
    static IAPProduct FindByStore(std::string_view storeKey) { return Instance()->FindByStoreId(storeKey); }

    IAPProduct FindProduct(std::string_view id) const;
    IAPProduct FindByStoreId(std::string_view storeKey) const;
    std::vector<IAPProduct> GetAllBundles() const;

    std::vector<IAPProduct> Products;
};
