/*
 * Registers the fields of the recipe types and lets code build up an ingredient cost.
 */
#include "progress/weapons/weapon_recipe.h"

#include "engine/reflection/describe.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(WeaponRecipe) {
    FIELD(_ingredientsCost);
    FIELD(_softCurrencyCost);
    FIELD(_hardCurrencyCost);
}

REGISTER_TYPE(WeaponRecipeAmount) {
    FIELD(_weapon);
    FIELD(_amount);
}

void WeaponRecipe::AddIngredient(Ref<IngredientSheet> ingredient, int count) {
    // The same ingredient added twice makes two entries; they are not merged.
    _ingredientsCost.emplace_back(ingredient, count);
}
