/*
 * Registers the balance tables and reads them by position: power by rank, weapon allegiance by
 * rarity and operation, Quorin allegiance by rank.
 */
#include "progress/economy/power_level_balance.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "utils/collections/list_extensions.h"

REGISTER_TYPE(WeaponPowerLevelRelation) {
    FIELD(_rarity);
    FIELD(_craftPowerLevel);
    FIELD(_rankUpPowerLevel);
    FIELD(_traitUpgradePowerLevel);
}

REGISTER_TYPE(QuorinPowerLevelRelation) {
    FIELD(_rank);
    FIELD(_amountPerLevel);
}

REGISTER_TYPE(PowerLevelBalance) {
    FIELD(_powerOnAllegianceLevel);
    FIELD(_allegianceLevelRequirement);
    FIELD(_allegianceLevelReqSum);
    FIELD(_weaponRelation);
    FIELD(_quorinRelation);
    FIELD(_totalLevels);
    FIELD(_startAutoProgress);
    FIELD(_powerStep);
    FIELD(_requirementStep);
}

int64_t PowerLevelBalance::GetPowerLevel(int rank) const {
    // A negative rank is raised to 0 first, so -1 reads the same entry as 0.
    return ListExtensions::GetClamped(_powerOnAllegianceLevel, std::max(rank, 0));
}

int PowerLevelBalance::GetWeaponUpAllegiance(ERarity rarity, EWeaponOperation operation) const {
    // Rows must stand in the order of ERarity: rare is 2 and reads the third row, whatever label
    // that row carries. A table too short for the rarity makes at() throw, even for operations
    // that would return 0.
    const WeaponPowerLevelRelation& relation = _weaponRelation.at(static_cast<size_t>(rarity));
    switch (operation) {
        case EWeaponOperation::craft: return relation.CraftPowerLevel();
        case EWeaponOperation::rankUp: return relation.RankUpPowerLevel();
        case EWeaponOperation::traitUp: return relation.TraitUpgradePowerLevel();
        default: return 0;
    }
}

int PowerLevelBalance::GetQuorinUpAllegiance(int currentRank) const {
    return ListExtensions::GetClampedOrDefault(_quorinRelation, currentRank).AmountPerLevel();
}
