#pragma once

#include "engine/core/ref.h"

class IngredientSheet;
template <class T>
class TypeInfo;

// An amount of one ingredient: a line of a recipe. Content names the ingredient by its sheet or by its id.
class IngredientValue {
public:
    static void Describe(TypeInfo<IngredientValue>& type);

    IngredientValue() = default;
    IngredientValue(Ref<IngredientSheet> ingredient, int amount);

    Ref<IngredientSheet> Ingredient() const;
    int Amount() const { return _amount; }

private:
    int _ingredientID = 0;
    int _amount = 0;
    mutable Ref<IngredientSheet> _ingredient;
};
