#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class IngredientSheet;
class WeaponSheet;
template <class T>
class TypeInfo;

// The amount of one currency in a loot table or a reward: a count and a random extra.
class CurrencyDrop {
public:
    static void Describe(TypeInfo<CurrencyDrop>& type);

    CurrencyDrop() = default;
    explicit CurrencyDrop(int count, Vec2 extraRange = {0, 0}) : _count(count), _extraRange(extraRange) {}

    // Rolled anew at every call.
    int Value() const;
    int Min() const;
    int Max() const;

private:
    int _count = 0;
    Vec2 _extraRange = {0, 0};
};

// One ingredient in a loot table or a reward: a count, a random extra and a chance for each unit.
class DropIngredientData {
public:
    static void Describe(TypeInfo<DropIngredientData>& type);

    DropIngredientData() = default;
    DropIngredientData(Ref<IngredientSheet> ingredient, int count, float extraMin, float extraMax, float dropChance);

    Ref<IngredientSheet> Ingredient() const { return _ingredient; }
    float DropChance() const { return _dropChance; }
    void SetDropChance(float value) { _dropChance = value; }

    // Rolled anew at every call.
    int Count() const;
    bool ShouldDrop() const;

    int Min() const;
    int Max() const;
    int MaxCount() const { return Max(); }

private:
    Ref<IngredientSheet> _ingredient;
    int _count = 0;
    Vec2 _extra = {0, 0};
    float _dropChance = 1;
};

// The blueprints of one weapon in a loot table or a reward. Rewards give `_quantity`; stage tables roll `_range`.
class WeaponDrop {
public:
    static void Describe(TypeInfo<WeaponDrop>& type);

    WeaponDrop() = default;
    WeaponDrop(Ref<WeaponSheet> weapon, int quantity, Vec2 range = {0, 0}, float dropChance = 1);

    Ref<WeaponSheet> Weapon() const { return _weapon; }
    Vec2 Range() const { return _range; }
    float DropChance() const { return _dropChance; }
    int Quantity() const { return _quantity; }

    int Min() const;
    int Max() const;
    // Rolled anew at every call.
    bool ShouldDrop() const;

private:
    Ref<WeaponSheet> _weapon;
    Vec2 _range = {0, 0};
    float _dropChance = 1;
    int _quantity = 0;
};
