#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "progress/economy/economy_types.h"
#include "progress/weapons/weapon_types.h"

class Sprite;

struct TraitIconPair {
    static void Describe(TypeInfo<TraitIconPair>& type);

    EWeaponTrait Trait = EWeaponTrait::Multishot;
    Ref<Sprite> Icon;
};

// The colours and pictures by which the menus show rarity, rank and weapon traits.
class RarityConfig : public Asset {
public:
    static void Describe(TypeInfo<RarityConfig>& type);

    static Ref<RarityConfig> RarityConfiguration();

    // The first colour for a rarity that has none.
    Color GetRarityColor(ERarity rarity) const;
    // Empty for a trait that has none.
    Ref<Sprite> GetTraitIcon(EWeaponTrait trait) const;

    const std::vector<Ref<Sprite>>& Bags() const { return _bags; }
    const std::vector<Ref<Sprite>>& WeaponRankSprites() const { return _weaponRankSprites; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<TraitIconPair>& TraitIcons() const { return _traitIcons; }
    const std::vector<Ref<Sprite>>& WeaponBorders() const { return _weaponBorders; }
    const std::vector<Ref<Sprite>>& WeaponBgs() const { return _weaponBgs; }

private:
    std::vector<Ref<Sprite>> _bags;               // By rarity.
    std::vector<Ref<Sprite>> _weaponRankSprites;  // By rank, 0 to 3.
    std::vector<Color> _colors;                   // By rarity.
    std::vector<TraitIconPair> _traitIcons;
    std::vector<Ref<Sprite>> _weaponBorders;  // By a weapon's trait tier or a Quorin's rank, 0 to 3.
    std::vector<Ref<Sprite>> _weaponBgs;      // Not crafted, crafted.
};
