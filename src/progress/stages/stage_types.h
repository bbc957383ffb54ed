#pragma once

#include "engine/core/named_enum.h"

// The kind of run that a stage starts.
NAMED_ENUM(EGameMode, story, patrols, boss, quorinDungeon);

NAMED_ENUM(EArea, planet, comet, star, satellite, voidArea);

// Names the indexes of the difficulty table.
NAMED_ENUM(EDifficulty, Normal, Hard, Velmar1, Velmar2);

// The scene that a won run leads to, instead of the menu.
NAMED_ENUM(ECutsceneAfterGame, none, ending, true_ending);
