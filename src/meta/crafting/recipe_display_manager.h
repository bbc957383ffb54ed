#pragma once

#include <vector>

#include "engine/scene/component.h"

class CurrencySheet;
class IngredientDisplay;
class Label;
class Sprite;
class WeaponRecipe;

// The rows of a recipe's ingredients. A recipe of more ingredients than rows shows the first ones.
class RecipeDisplayManager : public Component {
public:
    static void Describe(TypeInfo<RecipeDisplayManager>& type);

    void UpdateRecipeDisplay(Ref<WeaponRecipe> recipe);
    void UpdateRecipeDisplay();
    // One currency's price in the first row; the rest are hidden.
    void UpdateCurrencyDisplay(Ref<CurrencySheet> currency, int cost);

    size_t RowCount() const { return _ingredientDisplays.size(); }

private:
    Ref<Sprite> _ingredientAvailableSprite;
    Ref<Sprite> _ingredientInsufficientSprite;
    Ref<Sprite> _ingredientUnavailableSprite;
    Ref<Label> _softCurrencyText;
    std::vector<Ref<IngredientDisplay>> _ingredientDisplays;
    Ref<WeaponRecipe> _currentRecipe;
};
