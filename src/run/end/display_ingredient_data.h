#pragma once

#include <string>

#include "engine/core/ref.h"
#include "progress/economy/economy_types.h"

class Sprite;

// One row of a list of rewards.
struct DisplayIngredientData {
    // Lists show the lowest first: Quorins, then blueprints, then the rest, each from common to epic.
    int Priority() const {
        const int band = DropType == ELootType::Quorin ? 0 : DropType == ELootType::Recipe ? 10 : 20;
        return band + static_cast<int>(Rarity);
    }

    Ref<Sprite> Icon;
    int Count = 0;
    std::string NameKey;
    ERarity Rarity = ERarity::common;
    ELootType DropType = ELootType::Ingredient;
};
