#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"
#include "synthesizer.h"

// One entry of a file of recipes: how the game treats the event, and how its samples are made.
struct RecipeEntry {
    SoundEvent event;
    SoundRecipe recipe;  // A snapshot has none.
    int variants = 1;
};

// Throws, naming the event and the key, at the first fault.
std::vector<RecipeEntry> ParseRecipeBook(std::string_view text);
