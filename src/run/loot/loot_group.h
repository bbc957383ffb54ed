#pragma once

#include <vector>

#include "run/loot/drop_rows.h"
#include "run/loot/loot_drop_behaviour.h"

enum class EDropCategory { ingredient, weapon };

// One rolled row of a table, while it is being shared out.
struct IngredientDrop {
    EDropCategory Category = EDropCategory::ingredient;
    Ref<IngredientSheet> Sheet{};
    Ref<WeaponSheet> Weapon{};
    int Count = 0;  // Still to give.
};

// Making one rolls the rows and deals the loot out to the actors in equal shares and a random order. What does not
// divide evenly is lost.
class LootGroup {
public:
    // `percentage` is the part of each currency that is dealt, from 0 to 1.
    LootGroup(const LootDropBehaviour::CurrencySlots& currencies, float percentage,
              const std::vector<DropIngredientData>& ingredients, const std::vector<WeaponDrop>& weaponDrops,
              std::vector<Ref<LootDropBehaviour>> actors);

private:
    void GiveCurrencies(LootDropBehaviour& actor);
    void GiveItems(LootDropBehaviour& actor, float share);

    LootDropBehaviour::CurrencySlots _currencies;             // Still to give.
    LootDropBehaviour::CurrencySlots _currenciesFractions{};  // What one actor gets.
    std::vector<Ref<LootDropBehaviour>> _actors;              // Still waiting.
    std::vector<IngredientDrop> _drops;
};
