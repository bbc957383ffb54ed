#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"

class Sprite;
class WeaponSheet;

// What dropped ingredients, blueprints and Quorins look like while they lie on the floor.
class LootConfiguration : public Asset {
public:
    static void Describe(TypeInfo<LootConfiguration>& type);

    Ref<Sprite> GetSprite(ERarity rarity) const;
    Ref<Sprite> GetSprite(Ref<WeaponSheet> weapon) const;
    const std::vector<Ref<Sprite>>& IngredientRarityIcon() const { return _ingredientRarityIcon; }
    const std::vector<Ref<Sprite>>& RecipeRarityIcon() const { return _recipeRarityIcon; }
    Ref<Sprite> QuorinIcon() const { return _quorinIcon; }

private:
    std::vector<Ref<Sprite>> _ingredientRarityIcon;  // By rarity.
    std::vector<Ref<Sprite>> _recipeRarityIcon;      // By weapon type, despite the name.
    Ref<Sprite> _quorinIcon;
};
