/*
 * Describes a currency by its text codes, icon, rarity and two type keys, and declares the
 * collection that finds such a sheet by either key. The two keys exist side by side because
 * ECurrencyType and ELootType number the same currencies differently. The collection holds
 * references to the sheets, so a change made through a setter shows in later look-ups.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"

class Sprite;

// How one of the four currencies is named and shown.
class CurrencySheet : public Asset {
public:
    static void Describe(TypeInfo<CurrencySheet>& type);

    ECurrencyType CurrencyType() const { return _currencyType; }
    const std::string& NameTag() const { return _nameTag; }
    const std::string& FlavourTextTag() const { return _flavourTextTag; }
    Ref<Sprite> Icon() const { return _icon; }
    ERarity Rarity() const { return _rarity; }
    ELootType LootType() const { return _lootType; }

    void SetCurrencyType(ECurrencyType value) { _currencyType = value; }
    void SetNameTag(std::string value) { _nameTag = std::move(value); }
    void SetFlavourTextTag(std::string value) { _flavourTextTag = std::move(value); }
    void SetIcon(Ref<Sprite> value) { _icon = value; }
    void SetRarity(ERarity value) { _rarity = value; }
    void SetLootType(ELootType value) { _lootType = value; }

private:
    ECurrencyType _currencyType = ECurrencyType::SoftCurrency;
    std::string _nameTag;
    std::string _flavourTextTag;
    Ref<Sprite> _icon;
    ERarity _rarity = ERarity::common;
    // Each look-up reads only one of the two type fields, so both must name the same currency for
    // the look-ups to agree.
    ELootType _lootType = ELootType::SoftCurrency;
};

// The four currency sheets, in the order of ECurrencyType. A look-up that misses gives an empty reference.
class CurrencySheetCollection : public Asset {
public:
    static void Describe(TypeInfo<CurrencySheetCollection>& type);

    // These are the currency sheets, despite the name; the result refers to the member itself and
    // must not outlive the collection.
    const std::vector<Ref<CurrencySheet>>& Ingredients() const { return _currencies; }

    Ref<CurrencySheet> GetItem(ECurrencyType type) const;
    Ref<CurrencySheet> GetItem(ELootType type) const;

private:
    std::vector<Ref<CurrencySheet>> _currencies;
};

// Orders currency sheets by their type: -1, 0 or 1.
struct CurrencySheetComparer {
    static int Compare(const CurrencySheet& x, const CurrencySheet& y);
};
