#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "progress/economy/economy_types.h"
#include "run/loot/drop_rows.h"

class QuorinData;
class Sprite;
template <class T>
class TypeInfo;

// The bundle that a quest, a product or an advert hands out; GlobalStatsManager::ReceiveReward grants it. The methods
// here describe it for the menus. Amounts have a random extra that is rolled anew at every reading, so one that is
// tested and then returned is rolled twice.
struct Reward {
    static void Describe(TypeInfo<Reward>& type);

    bool IsEmpty() const;
    // The kinds it holds: ingredients, allegiance, soft, hard and key currency, blueprints, a Quorin.
    std::vector<ELootType> GetMultipleRewardsType() const;
    bool HasMultipleRewardType() const;
    int GetQuantityByType(ELootType type) const;
    bool HasBlueprint() const;
    bool HasFriendshipItem() const;

    // For the market. A currency or a Quorin is common and goes by `defaultKey`.
    ERarity GetRarity() const;
    std::string GetNameKey(const std::string& defaultKey) const;
    int GetQuantity() const;

    // Of the first item among ingredients, allegiance, soft and key currency, blueprints and the Quorin; hard currency
    // is what remains.
    std::string GetNameTag() const;
    std::string GetDescriptionTag() const;
    Ref<Sprite> GetIcon() const;
    ELootType GetLootType() const;

    std::vector<DropIngredientData> Ingredients;
    std::vector<WeaponDrop> Weapons;
    CurrencyDrop AllegianceDrop;
    CurrencyDrop SoftCurrencyDrop;
    CurrencyDrop HardCurrencyDrop;
    CurrencyDrop KeyCurrencyDrop;
    Ref<::QuorinData> QuorinData;
};
