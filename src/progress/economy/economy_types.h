#pragma once

#include "engine/core/named_enum.h"

// The values of these enumerations are part of the save format: add members at the end only.

// The four currencies. The value is also the index into the save's balances.
NAMED_ENUM(ECurrencyType, SoftCurrency, HardCurrency, Allegiance, KeyCurrency);

NAMED_ENUM(ERarity, common, uncommon, rare, epic);

// What a drop or a reward holds. `Recipe` is a weapon blueprint.
NAMED_ENUM(ELootType, Ammo, Health, Ingredient, Recipe, Allegiance, SoftCurrency, HardCurrency, Quorin, KeyCurrency,
           VampirismHealth);

NAMED_ENUM(EIngredientType, Allegiance, Bounty, TribalRunes, GenericI, GenericII, Earth, Fire, Water, Air, Plant, Metal,
           Ice, Rock, FriendshipTorvel, FriendshipMirek, FriendshipQuillan, FriendshipOstrak, BlueprintShard,
           FriendshipVennick, FriendshipHollox, VampirismHeal);
