#pragma once

#include "engine/core/named_enum.h"

// The first six are the playable characters and index the save's entries and loadouts; the others are Husk.
NAMED_ENUM(ECharacter, Torvel, Mirek, Quillan, Ostrak, Vennick, Hollox, Grebble, Fendrel);

NAMED_ENUM(ECharacterType, player, enemy);

// The size class of the loot that an enemy drops.
NAMED_ENUM(ELootCategory, small, medium, big);
