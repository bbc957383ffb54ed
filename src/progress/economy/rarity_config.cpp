/*
 * Registers the menu's colours and pictures, loads the shared configuration through a cached
 * asset, and picks colours by rarity and icons by trait.
 */
#include "progress/economy/rarity_config.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(TraitIconPair) {
    FIELD(Trait);
    FIELD(Icon);
}

REGISTER_TYPE(RarityConfig) {
    FIELD(_bags);
    FIELD(_weaponRankSprites);
    FIELD(_colors);
    FIELD(_traitIcons);
    FIELD(_weaponBorders);
    FIELD(_weaponBgs);
}

Ref<RarityConfig> RarityConfig::RarityConfiguration() { return CachedAsset<RarityConfig>("Collections/RarityConfig"); }

Color RarityConfig::GetRarityColor(ERarity rarity) const {
    const auto index = static_cast<size_t>(rarity);
    // With three colours, epic (3) falls back to entry 0. The list needs at least one colour, or
    // at() throws.
    return _colors.at(index < _colors.size() ? index : 0);
}

Ref<Sprite> RarityConfig::GetTraitIcon(EWeaponTrait trait) const {
    // If a trait is listed twice, the first pair wins.
    const auto found = std::ranges::find(_traitIcons, trait, &TraitIconPair::Trait);
    return found == _traitIcons.end() ? nullptr : found->Icon;
}
