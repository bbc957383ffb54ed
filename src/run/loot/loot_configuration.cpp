/*
 * Finds floor icons by using an enum value as the index into a list filled from the asset; at()
 * throws if that list is too short.
 */
#include "run/loot/loot_configuration.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/weapons/weapon_sheet.h"

REGISTER_TYPE(LootConfiguration) {
    FIELD(_ingredientRarityIcon);
    FIELD(_recipeRarityIcon);
    FIELD(_quorinIcon);
}

Ref<Sprite> LootConfiguration::GetSprite(ERarity rarity) const {
    return _ingredientRarityIcon.at(static_cast<size_t>(rarity));
}

Ref<Sprite> LootConfiguration::GetSprite(Ref<WeaponSheet> weapon) const {
    return _recipeRarityIcon.at(static_cast<size_t>(weapon->WeaponType()));
}
