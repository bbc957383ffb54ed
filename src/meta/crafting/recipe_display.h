#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class CurrencySheet;
class Image;
class Label;
class Sprite;
class WeaponRecipe;

// One row of a recipe: an ingredient's icon and name, and how many are held against how many are needed.
class IngredientDisplay : public Component {
public:
    static void Describe(TypeInfo<IngredientDisplay>& type);

    void UpdateIngredientInfo(Ref<WeaponRecipe> recipe, int ingredientIndex, Ref<Sprite> available,
                              Ref<Sprite> insufficient);
    void UpdateCurrencyInfo(Ref<CurrencySheet> currency, int cost, Ref<Sprite> available, Ref<Sprite> insufficient);

private:
    void Show(Ref<Sprite> icon, const std::string& nameTag, int held, int needed, Ref<Sprite> available,
              Ref<Sprite> insufficient);

    Ref<Image> _ingredientIcon;
    Ref<Label> _ingredientText;
    Ref<Label> _ingredientName;  // Optional.
    Ref<Image> _ingredientIconBackground;
    Ref<Image> _ingredientTextBackground;
    Color _ingredientColorDefault = Color::White;
    Color _ingredientColorInsufficient{1, 0.35f, 0.31f, 1};
};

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

// An older row of a recipe, kept for the templates that have one.
class RecipeDisplayElement : public Component {
public:
    static void Describe(TypeInfo<RecipeDisplayElement>& type);

    void UpdateValues(Ref<Sprite> icon, const std::string& owned, const std::string& needed, Color ownedColor);

private:
    Ref<Image> _icon;
    Ref<Label> _ownedAmount;
    Ref<Label> _neededAmount;
};
