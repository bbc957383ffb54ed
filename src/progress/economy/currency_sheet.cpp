/*
 * Registers the sheets' fields for reflection and finds a sheet by scanning the collection, either
 * by currency or by loot type.
 */
#include "progress/economy/currency_sheet.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(CurrencySheet) {
    FIELD(_currencyType);
    FIELD(_nameTag);
    FIELD(_flavourTextTag);
    FIELD(_icon);
    FIELD(_rarity);
    FIELD(_lootType);
}

REGISTER_TYPE(CurrencySheetCollection) { FIELD(_currencies); }

Ref<CurrencySheet> CurrencySheetCollection::GetItem(ECurrencyType type) const {
    return ListSearch::FirstWhere(_currencies,
                                  [&](const CurrencySheet& sheet) { return sheet.CurrencyType() == type; });
}

// Loot types are numbered differently from currencies, SoftCurrency being 5 here and 0 in
// ECurrencyType, so the sheet's own loot field is matched instead of casting.
Ref<CurrencySheet> CurrencySheetCollection::GetItem(ELootType type) const {
    return ListSearch::FirstWhere(_currencies, [&](const CurrencySheet& sheet) { return sheet.LootType() == type; });
}

int CurrencySheetComparer::Compare(const CurrencySheet& x, const CurrencySheet& y) {
    // The difference of two comparisons gives the sign: SoftCurrency (0) against Allegiance (2) is
    // 0 - 1 = -1.
    return (x.CurrencyType() > y.CurrencyType()) - (x.CurrencyType() < y.CurrencyType());
}
