/*
 * Spreads a recipe's ingredients, or a single currency price, over a fixed set of rows. It decides
 * which rows are active and passes on the available and insufficient sprites, while each row looks
 * up its own amounts.
 */
#include "meta/crafting/recipe_display_manager.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "meta/crafting/ingredient_display.h"
#include "progress/economy/currency_sheet.h"
#include "progress/weapons/weapon_recipe.h"

REGISTER_TYPE(RecipeDisplayManager) {
    FIELD(_ingredientAvailableSprite);
    FIELD(_ingredientInsufficientSprite);
    FIELD(_ingredientUnavailableSprite);
    FIELD(_softCurrencyText);
    FIELD(_ingredientDisplays);
}

void RecipeDisplayManager::UpdateRecipeDisplay(Ref<WeaponRecipe> recipe) {
    // Stored before the refresh, which reads nothing but _currentRecipe; a null recipe therefore
    // clears the display.
    _currentRecipe = recipe;
    UpdateRecipeDisplay();
}

void RecipeDisplayManager::UpdateRecipeDisplay() {
    const size_t count = _currentRecipe ? _currentRecipe->IngredientsCost().size() : 0;
    for (size_t row = 0; row < _ingredientDisplays.size(); ++row) {
        const auto& display = _ingredientDisplays[row];
        display->Owner().SetActive(row < count);
        // The row number doubles as the index into the recipe's costs, so a row past the last
        // ingredient must not be updated.
        if (row < count)
            display->UpdateIngredientInfo(_currentRecipe, static_cast<int>(row), _ingredientAvailableSprite,
                                          _ingredientInsufficientSprite);
    }
}

void RecipeDisplayManager::UpdateCurrencyDisplay(Ref<CurrencySheet> currency, int cost) {
    for (size_t row = 0; row < _ingredientDisplays.size(); ++row) _ingredientDisplays[row]->Owner().SetActive(row == 0);
    // With no rows there is no first one to hold the price.
    if (_ingredientDisplays.empty()) return;
    _ingredientDisplays[0]->UpdateCurrencyInfo(currency, cost, _ingredientAvailableSprite, _ingredientInsufficientSprite);
}
