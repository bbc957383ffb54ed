/*
 * Tracks the amount held of one ingredient and scores ingredients for sorting. Only the id and
 * amount are described as fields; the sheet is looked up from the id on demand.
 */
#include "progress/save/ingredient_inventory.h"

#include "engine/reflection/describe.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/helpers/saturating.h"

REGISTER_TYPE(IngredientInventory) {
    FIELD(_ingredientID);
    FIELD(_amount);
}

IngredientInventory::IngredientInventory(Ref<IngredientSheet> sheet, int amount)
    : _ingredientID(sheet->Id()), _amount(amount), _ingredient(sheet) {}

Ref<IngredientSheet> IngredientInventory::Ingredient() const {
    // A lookup that finds nothing is tried again on the next call.
    if (!_ingredient || _ingredient->Id() == 0)
        _ingredient = IngredientSheetCollection::Collection()->GetItem(_ingredientID);
    return _ingredient;
}

void IngredientInventory::AddIngredient(int amount) { _amount = SaturatingAdd(_amount, amount); }

// Widened before negating, since the lowest int has no positive counterpart.
void IngredientInventory::RemoveIngredient(int amount) { _amount = SaturatingAdd(_amount, -int64_t{amount}); }

// For a rarity of value 2, a held ingredient scores 1008 and a missing one 8; how many are held
// makes no difference.
IngredientInventorySortData::IngredientInventorySortData(Ref<IngredientSheet> sheet, int count)
    : Ingredient(sheet),
      Rarity(sheet->Rarity()),
      Score((count > 0 ? 1010 : 10) - static_cast<int>(Rarity)),
      Count(count) {}
