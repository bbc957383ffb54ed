/*
 * Turns a loot table's rows into text in two forms. DropNames filters the rows and gives ranges
 * and chances, while ToString lists ingredient and weapon rows unfiltered. Both only read the
 * table.
 */
#include "run/loot/static_loot_element.h"

#include <set>

#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(StaticLootElement) {
    FIELD(_ingredients);
    FIELD(_allegianceDrop);
    FIELD(_softCurrencyDrop);
    FIELD(_hardCurrencyDrop);
    FIELD(_keyCurrencyDrop);
    FIELD(_weapons);
    FIELD(_quorin);
}

std::vector<std::string> StaticLootElement::DropNames() const {
    std::vector<std::string> lines;
    // Shared by ingredients and weapons, so a name that occurs twice gets one line, with the
    // numbers of its first row.
    std::set<std::string> listed;
    const auto addItem = [&](const std::string& name, const auto& row) {
        // The maximum is tested first, so that a row that gives nothing does not claim its name
        // from a later one that does.
        if (row.Max() <= 0 || !listed.insert(name).second) return;
        // The chance is a fraction: 0.25 prints as 25%.
        lines.push_back(Format("{0} {1}/{2}({3}%)", name, row.Min(), row.Max(), row.DropChance() * 100));
    };
    const auto addCurrency = [&](const char* name, const CurrencyDrop& drop) {
        if (drop.Max() > 0) lines.push_back(Format("{0} {1}/{2}", name, drop.Min(), drop.Max()));
    };
    for (const DropIngredientData& row : _ingredients) addItem(row.Ingredient()->Name(), row);
    for (const WeaponDrop& row : _weapons) addItem(row.Weapon()->Name(), row);
    addCurrency("Soft currency", _softCurrencyDrop);
    addCurrency("Hard currency", _hardCurrencyDrop);
    addCurrency("Key currency", _keyCurrencyDrop);
    addCurrency("Allegiance", _allegianceDrop);
    return lines;
}

std::string StaticLootElement::ToString() const {
    std::string text = Name() + "\nINGREDIENTS\n";
    for (const DropIngredientData& row : _ingredients) text += row.Ingredient()->Name() + "\n";
    text += "WEAPONS\n";
    for (const WeaponDrop& row : _weapons) text += Format("{0} {1}\n", row.Weapon()->Name(), row.DropChance());
    return text;
}
