#pragma once

#include "engine/core/ref.h"
#include "progress/economy/economy_types.h"

class IngredientSheet;
template <class T>
class TypeInfo;

// How much of one ingredient the player holds.
class IngredientInventory {
public:
    static void Describe(TypeInfo<IngredientInventory>& type);

    IngredientInventory() = default;
    IngredientInventory(Ref<IngredientSheet> sheet, int amount);

    int IngredientId() const { return _ingredientID; }
    int Amount() const { return _amount; }

    // Empty when the game no longer has this ingredient.
    Ref<IngredientSheet> Ingredient() const;

    void AddIngredient(int amount);
    // Does not stop at 0.
    void RemoveIngredient(int amount);

private:
    int _ingredientID = 0;
    int _amount = 0;
    mutable Ref<IngredientSheet> _ingredient;
};

// An ingredient's place on the inventory screen. A higher score comes first: held before missing, common before rare.
struct IngredientInventorySortData {
    IngredientInventorySortData(Ref<IngredientSheet> sheet, int count);

    Ref<IngredientSheet> Ingredient;
    ERarity Rarity;
    int Score;
    int Count;
};
