/*
 * Answers what a reward holds and how a menu presents it, drawing on its ingredient and weapon
 * rows, four currency drops and an optional Quorin. Small helpers pick the first row or currency
 * that counts, and most queries are built on them. Name tag, description, icon and loot type all
 * come from a single showpiece chosen by a fixed priority. Nothing is stored between calls, so
 * each answer reflects the fields as they are at that moment.
 */
#include "progress/economy/reward.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

// The order is a priority: FirstCurrency stops at the first positive drop, so 5 Allegiance and 10
// HardCurrency yield the Allegiance.
constexpr ELootType CurrencyLoot[] = {ELootType::Allegiance, ELootType::SoftCurrency, ELootType::HardCurrency,
                                      ELootType::KeyCurrency};

const CurrencyDrop& DropOf(const Reward& reward, ELootType currency) {
    switch (currency) {
        case ELootType::Allegiance: return reward.AllegianceDrop;
        case ELootType::SoftCurrency: return reward.SoftCurrencyDrop;
        case ELootType::KeyCurrency: return reward.KeyCurrencyDrop;
        // The default stands for HardCurrency, so callers must pass one of the four currency loot
        // types; any other would silently read this drop too.
        default: return reward.HardCurrencyDrop;
    }
}

ECurrencyType CurrencyOf(ELootType currency) {
    switch (currency) {
        case ELootType::Allegiance: return ECurrencyType::Allegiance;
        case ELootType::SoftCurrency: return ECurrencyType::SoftCurrency;
        case ELootType::KeyCurrency: return ECurrencyType::KeyCurrency;
        default: return ECurrencyType::HardCurrency;
    }
}

// The rule for a row that counts: it names an ingredient and has a positive count. Code that gets
// a row from FirstIngredient can therefore dereference its ingredient without a further test.
bool Counts(const DropIngredientData& row) { return row.Ingredient() && row.Count() > 0; }

const DropIngredientData* FirstIngredient(const Reward& reward) {
    const auto found = std::ranges::find_if(reward.Ingredients, Counts);
    // The pointer leads into the reward's own list, so it holds only while the reward lives and
    // that list is unchanged. Rows with counts 0 and 2 yield the second.
    return found == reward.Ingredients.end() ? nullptr : &*found;
}

const WeaponDrop* FirstBlueprint(const Reward& reward) {
    const auto found =
        std::ranges::find_if(reward.Weapons, [](const WeaponDrop& row) { return row.Weapon() && row.Quantity() > 0; });
    return found == reward.Weapons.end() ? nullptr : &*found;
}

const CurrencyDrop* FirstCurrency(const Reward& reward) {
    for (const ELootType currency : CurrencyLoot) {
        if (const CurrencyDrop& drop = DropOf(reward, currency); drop.Value() > 0) return &drop;
    }
    return nullptr;
}

// The item that stands for the whole reward in a menu.
struct Showpiece {
    ELootType type;
    std::string nameTag;
    std::string descriptionTag;
    Ref<Sprite> icon;
};

Showpiece CurrencyShowpiece(ELootType type) {
    const ECurrencyType currency = CurrencyOf(type);
    const std::string name = EnumName(currency);
    // SoftCurrency gives the codes "SoftCurrency" and "SoftCurrency_Description". The collection
    // must hold a sheet for the currency, as the icon is read straight from the look-up.
    return {type, name, name + "_Description",
            CollectionsCache::GetCurrencySheetCollection()->GetItem(currency)->Icon()};
}

Showpiece ShowpieceOf(const Reward& reward) {
    if (const DropIngredientData* row = FirstIngredient(reward)) {
        const IngredientSheet& sheet = *row->Ingredient();
        return {ELootType::Ingredient, sheet.NameTag(), sheet.DescriptionTag(), sheet.Icon()};
    }
    // HardCurrency is missing here on purpose of order: it ranks below blueprints and Quorins, so
    // 50 HardCurrency with a blueprint shows the blueprint.
    for (const ELootType currency : {ELootType::Allegiance, ELootType::SoftCurrency, ELootType::KeyCurrency}) {
        if (DropOf(reward, currency).Value() > 0) return CurrencyShowpiece(currency);
    }
    if (const WeaponDrop* row = FirstBlueprint(reward)) {
        const WeaponSheet& sheet = *row->Weapon();
        return {ELootType::Recipe, sheet.NameTag(), sheet.NameTag() + "Description", sheet.GetWeaponData()->Icon()};
    }
    if (const auto quorin = reward.QuorinData)
        return {ELootType::Quorin, quorin->NameTag(), quorin->Description(), quorin->Icon()};
    // Reached with HardCurrency alone and also with nothing to show, so even an empty reward gets
    // a name and an icon.
    return CurrencyShowpiece(ELootType::HardCurrency);
}

}  // namespace

REGISTER_TYPE(Reward) {
    FIELD(Ingredients);
    FIELD(Weapons);
    FIELD(AllegianceDrop);
    FIELD(SoftCurrencyDrop);
    FIELD(HardCurrencyDrop);
    FIELD(KeyCurrencyDrop);
    FIELD(QuorinData);
}

bool Reward::IsEmpty() const { return GetMultipleRewardsType().empty(); }

// Lists each type at most once, in a fixed order: two ingredient rows and 20 SoftCurrency give
// Ingredient, SoftCurrency. HasMultipleRewardType thus counts kinds, not rows.
std::vector<ELootType> Reward::GetMultipleRewardsType() const {
    std::vector<ELootType> types;
    if (!Ingredients.empty()) types.push_back(ELootType::Ingredient);
    for (const ELootType currency : CurrencyLoot) {
        if (DropOf(*this, currency).Value() > 0) types.push_back(currency);
    }
    if (!Weapons.empty()) types.push_back(ELootType::Recipe);
    if (QuorinData) types.push_back(ELootType::Quorin);
    return types;
}

bool Reward::HasMultipleRewardType() const { return GetMultipleRewardsType().size() > 1; }

int Reward::GetQuantityByType(ELootType type) const {
    switch (type) {
        case ELootType::Ingredient: {
            const DropIngredientData* row = FirstIngredient(*this);
            // The count of the first row that counts, not a sum: rows of 3 and 5 give 3.
            return row ? row->Count() : 0;
        }
        case ELootType::Recipe: {
            const WeaponDrop* row = FirstBlueprint(*this);
            return row ? row->Quantity() : 0;
        }
        case ELootType::Allegiance:
        case ELootType::SoftCurrency:
        case ELootType::HardCurrency:
        case ELootType::KeyCurrency: {
            const CurrencyDrop& drop = DropOf(*this, type);
            // A negative drop is reported as 0.
            return drop.Value() > 0 ? drop.Value() : 0;
        }
        case ELootType::Quorin: return QuorinData ? 1 : 0;
        default: return 0;
    }
}

bool Reward::HasBlueprint() const { return FirstBlueprint(*this) != nullptr; }

bool Reward::HasFriendshipItem() const {
    return std::ranges::any_of(
        Ingredients, [](const DropIngredientData& row) { return Counts(row) && row.Ingredient()->IsFriendshipItem(); });
}

// An ingredient decides before a blueprint, even when the blueprint is rarer; currencies and
// Quorins have no say and leave the rarity common.
ERarity Reward::GetRarity() const {
    if (const DropIngredientData* row = FirstIngredient(*this)) return row->Ingredient()->Rarity();
    if (const WeaponDrop* row = FirstBlueprint(*this)) return row->Weapon()->Rarity();
    return ERarity::common;
}

std::string Reward::GetNameKey(const std::string& defaultKey) const {
    if (const DropIngredientData* row = FirstIngredient(*this)) return row->Ingredient()->NameTag();
    // Currencies take the caller's key, and are tested before blueprints, so a reward with both
    // returns defaultKey.
    if (FirstCurrency(*this)) return defaultKey;
    if (const WeaponDrop* row = FirstBlueprint(*this)) return row->Weapon()->NameTag();
    return defaultKey;
}

// Gives one number for the first kind found, in the order ingredient, currency, blueprint, Quorin;
// amounts of different kinds are never added together.
int Reward::GetQuantity() const {
    if (const DropIngredientData* row = FirstIngredient(*this)) return row->Count();
    if (const CurrencyDrop* drop = FirstCurrency(*this)) return drop->Value();
    if (const WeaponDrop* row = FirstBlueprint(*this)) return row->Quantity();
    return QuorinData ? 1 : 0;
}

// This and the three getters below each build the whole showpiece anew, so a caller needing
// several parts repeats the search.
std::string Reward::GetNameTag() const { return ShowpieceOf(*this).nameTag; }

std::string Reward::GetDescriptionTag() const { return ShowpieceOf(*this).descriptionTag; }

Ref<Sprite> Reward::GetIcon() const { return ShowpieceOf(*this).icon; }

ELootType Reward::GetLootType() const { return ShowpieceOf(*this).type; }
