#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class IngredientSheet;

// Where a player can get an ingredient, as the content says: the areas whose stages drop it (at the first
// difficulty), the Quorin dungeons, and the market's wares.
struct IngredientSources {
    std::vector<std::string> areaNameTags;  // In the order of the map.
    bool dungeons = false;
    bool market = false;

    static IngredientSources Of(Ref<IngredientSheet> ingredient);
    // "From Mossback and Shiver stages, the market", in the current language; empty when nothing gives it.
    std::string Text() const;
};
