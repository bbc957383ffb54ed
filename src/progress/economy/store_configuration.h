#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"

class Product;

// So many slots of the market's offer go to products of this rarity that are priced in this currency.
struct ProductToDraw {
    static void Describe(TypeInfo<ProductToDraw>& type);

    ERarity Rarity = ERarity::common;
    ECurrencyType Currency = ECurrencyType::SoftCurrency;
    int Count = 0;
};

// When the market opens, what it may sell, and how its daily offer is made up.
class StoreConfiguration : public Asset {
public:
    static void Describe(TypeInfo<StoreConfiguration>& type);

    static Ref<StoreConfiguration> Instance();

    // The number of slots in the offer.
    int GetRandomizeCount() const;
    // Empty for an unknown id. Of two products with one id, the later counts.
    Ref<Product> GetProduct(std::string_view id) const;

    int StageToUnlock = 0;  // The market opens with the stage at this position.
    std::vector<ProductToDraw> ProductsToDraw;
    std::vector<Ref<Product>> CommonProducts;
};
