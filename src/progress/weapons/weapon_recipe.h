#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/ingredient_value.h"

class IngredientSheet;
class WeaponSheet;

// What crafting or an upgrade costs. The character screens make these in memory, so that unlocking and levelling a
// character are paid for by the same rules.
class WeaponRecipe : public Asset {
public:
    static void Describe(TypeInfo<WeaponRecipe>& type);

    const std::vector<IngredientValue>& IngredientsCost() const { return _ingredientsCost; }
    int SoftCurrencyCost() const { return _softCurrencyCost; }
    int HardCurrencyCost() const { return _hardCurrencyCost; }

    void AddIngredient(Ref<IngredientSheet> ingredient, int count);

private:
    std::vector<IngredientValue> _ingredientsCost;
    int _softCurrencyCost = 0;
    int _hardCurrencyCost = 0;
};

// A number of blueprints of one weapon.
class WeaponRecipeAmount {
public:
    static void Describe(TypeInfo<WeaponRecipeAmount>& type);

    WeaponRecipeAmount() = default;
    WeaponRecipeAmount(Ref<WeaponSheet> weapon, int amount) : _weapon(weapon), _amount(amount) {}

    Ref<WeaponSheet> Weapon() const { return _weapon; }
    int Amount() const { return _amount; }
    void SetWeapon(Ref<WeaponSheet> value) { _weapon = value; }
    void SetAmount(int value) { _amount = value; }

private:
    Ref<WeaponSheet> _weapon;
    int _amount = 0;
};
