#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"
#include "progress/economy/reward.h"
#include "progress/stages/stage_types.h"

class Sprite;

// One entry of the market's catalogue: a reward and its price.
class Product : public Asset {
public:
    static void Describe(TypeInfo<Product>& type);

    bool IsBlueprint() const { return Reward.HasBlueprint(); }
    bool IsFriendshipItem() const { return Reward.HasFriendshipItem(); }
    ERarity GetItemRarity() const { return Reward.GetRarity(); }
    std::string GetItemNameKey() const { return Reward.GetNameKey(Name); }
    int GetItemQuantity() const { return Reward.GetQuantity(); }

    std::string Id;    // Saves know the product by this.
    std::string Name;  // The text code used when the reward names nothing.
    std::string Description;
    ERarity Rarity = ERarity::common;  // Decides which slots of the offer it can fill.
    ECurrencyType Currency = ECurrencyType::SoftCurrency;
    EArea Area = EArea::planet;  // On offer once this area is open.
    int Price = 0;
    Ref<Sprite> Icon;
    bool IsSale = false;
    ::Reward Reward;
};
