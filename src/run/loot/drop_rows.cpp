/*
 * Works out amounts and chances for the rows of loot tables and rewards. An amount is a fixed
 * count plus an extra from a range, with Min and Max giving its bounds without a roll. The chance
 * is rolled apart from the amount, so a caller that wants both has to ask for both.
 */
#include "run/loot/drop_rows.h"

#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/helpers/value_extensions.h"
#include "progress/weapons/weapon_sheet.h"

namespace {

// A chance of 1 or more passes without a draw. The comparison is strict, so a draw of exactly 0
// still fails a chance of 0.
bool PassesChance(float chance) { return chance >= 1 || Random::Value() < chance; }

}  // namespace

REGISTER_TYPE(CurrencyDrop) {
    FIELD(_count);
    FIELD(_extraRange);
}

REGISTER_TYPE(DropIngredientData) {
    FIELD(_ingredient);
    FIELD(_count);
    FIELD(_extra);
    FIELD(_dropChance);
}

REGISTER_TYPE(WeaponDrop) {
    FIELD(_weapon);
    FIELD(_range);
    FIELD(_dropChance);
    FIELD(_quantity);
}

// With a count of 10 and an extra range of 2 to 5, the result lies between 12, which is Min, and
// 15, which is Max.
int CurrencyDrop::Value() const { return _count + ToInt(Vector2Extensions::RandomValue(_extraRange)); }

int CurrencyDrop::Min() const { return _count + ToInt(_extraRange.x); }

int CurrencyDrop::Max() const { return _count + ToInt(_extraRange.y); }

DropIngredientData::DropIngredientData(Ref<IngredientSheet> ingredient, int count, float extraMin, float extraMax,
                                       float dropChance)
    : _ingredient(ingredient), _count(count), _extra(extraMin, extraMax), _dropChance(dropChance) {}

int DropIngredientData::Count() const { return _count + ToInt(Vector2Extensions::RandomValue(_extra)); }

bool DropIngredientData::ShouldDrop() const { return PassesChance(_dropChance); }

int DropIngredientData::Min() const { return _count + ToInt(_extra.x); }

int DropIngredientData::Max() const { return _count + ToInt(_extra.y); }

WeaponDrop::WeaponDrop(Ref<WeaponSheet> weapon, int quantity, Vec2 range, float dropChance)
    : _weapon(weapon), _range(range), _dropChance(dropChance), _quantity(quantity) {}

// The range is added to the fixed quantity: a quantity of 1 with a range of 0 to 2 gives 1 here
// and 3 from Max.
int WeaponDrop::Min() const { return _quantity + ToInt(_range.x); }

int WeaponDrop::Max() const { return _quantity + ToInt(_range.y); }

bool WeaponDrop::ShouldDrop() const { return PassesChance(_dropChance); }
