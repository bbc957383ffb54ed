#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "progress/economy/economy_types.h"
#include "progress/weapons/weapon_types.h"

// The allegiance that working on a weapon of one rarity earns.
class WeaponPowerLevelRelation {
public:
    static void Describe(TypeInfo<WeaponPowerLevelRelation>& type);

    ERarity Rarity() const { return _rarity; }
    int CraftPowerLevel() const { return _craftPowerLevel; }
    int RankUpPowerLevel() const { return _rankUpPowerLevel; }
    int TraitUpgradePowerLevel() const { return _traitUpgradePowerLevel; }

private:
    ERarity _rarity = ERarity::common;  // A label only: relations are looked up by position.
    int _craftPowerLevel = 0;
    int _rankUpPowerLevel = 0;
    int _traitUpgradePowerLevel = 0;
};

// The allegiance that ranking a Quorin up from one rank earns.
class QuorinPowerLevelRelation {
public:
    static void Describe(TypeInfo<QuorinPowerLevelRelation>& type);

    int QuorinRank() const { return _rank; }
    int AmountPerLevel() const { return _amountPerLevel; }

private:
    int _rank = 0;  // A label only: relations are looked up by position.
    int _amountPerLevel = 0;
};

// The ladder of Velmar ranks: the allegiance each one takes, the power it gives, and the allegiance that upgrades
// earn. Ranks count from 0 here; the player sees rank + 1.
class PowerLevelBalance : public Asset {
public:
    static void Describe(TypeInfo<PowerLevelBalance>& type);

    // The rank is clamped into the table.
    int64_t GetPowerLevel(int rank) const;
    // 0 for the operations on characters.
    int GetWeaponUpAllegiance(ERarity rarity, EWeaponOperation operation) const;
    // The last entry serves for ranks past the table; 0 with an empty one.
    int GetQuorinUpAllegiance(int currentRank) const;

    const std::vector<int64_t>& PowerOnAllegianceLevel() const { return _powerOnAllegianceLevel; }
    const std::vector<int>& AllegianceLevelRequirement() const { return _allegianceLevelRequirement; }
    const std::vector<int>& AllegianceLevelReqSum() const { return _allegianceLevelReqSum; }
    const std::vector<WeaponPowerLevelRelation>& WeaponRelation() const { return _weaponRelation; }
    const std::vector<QuorinPowerLevelRelation>& QuorinRelation() const { return _quorinRelation; }

private:
    std::vector<int64_t> _powerOnAllegianceLevel;
    std::vector<int> _allegianceLevelRequirement;  // From rank r to rank r + 1.
    std::vector<int> _allegianceLevelReqSum;       // The total at which rank r begins.
    std::vector<WeaponPowerLevelRelation> _weaponRelation;
    std::vector<QuorinPowerLevelRelation> _quorinRelation;
    // The designer's notes on how the lists were filled; the game does not read them.
    int _totalLevels = 0;
    int _startAutoProgress = 0;
    int _powerStep = 0;
    int _requirementStep = 0;
};
