/*
 * Registers a recipe line's fields and looks up its ingredient by id when the reference is not
 * usable.
 */
#include "progress/economy/ingredient_value.h"

#include "engine/reflection/describe.h"
#include "progress/economy/ingredient_sheet.h"

REGISTER_TYPE(IngredientValue) {
    FIELD(_ingredientID);
    FIELD(_amount);
    FIELD(_ingredient);
}

IngredientValue::IngredientValue(Ref<IngredientSheet> ingredient, int amount)
    : _ingredientID(ingredient->Id()), _amount(amount), _ingredient(ingredient) {}

Ref<IngredientSheet> IngredientValue::Ingredient() const {
    // A sheet with id 0 counts as unset. A miss leaves the reference empty, so the next call
    // searches again.
    if (!_ingredient || _ingredient->Id() == 0)
        _ingredient = IngredientSheetCollection::Collection()->GetItem(_ingredientID);
    return _ingredient;
}
