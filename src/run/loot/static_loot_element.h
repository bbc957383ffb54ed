#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "run/loot/drop_rows.h"

class QuorinData;

// A loot table: what a stage's enemies and chests share between them, or what one end chest holds.
class StaticLootElement : public Asset {
public:
    static void Describe(TypeInfo<StaticLootElement>& type);

    const std::vector<DropIngredientData>& Ingredients() const { return _ingredients; }
    const CurrencyDrop& AllegianceDrop() const { return _allegianceDrop; }
    const CurrencyDrop& SoftCurrencyDrop() const { return _softCurrencyDrop; }
    const CurrencyDrop& HardCurrencyDrop() const { return _hardCurrencyDrop; }
    const CurrencyDrop& KeyCurrencyDrop() const { return _keyCurrencyDrop; }
    const std::vector<WeaponDrop>& Weapons() const { return _weapons; }
    Ref<QuorinData> Quorin() const { return _quorin; }
    void SetIngredients(std::vector<DropIngredientData> value) { _ingredients = std::move(value); }

    // A summary for designers, one line for each row that can give something.
    std::vector<std::string> DropNames() const;
    std::string ToString() const;

private:
    std::vector<DropIngredientData> _ingredients;
    CurrencyDrop _allegianceDrop;
    CurrencyDrop _softCurrencyDrop;
    CurrencyDrop _hardCurrencyDrop;
    CurrencyDrop _keyCurrencyDrop;
    std::vector<WeaponDrop> _weapons;
    Ref<QuorinData> _quorin;
};
