/*
 * Answers how a weapon grows with upgrades and ranks, and finds sheets by id. ValueFor does the
 * lookup for both progression queries, each with its own answer for an unlisted trait.
 * SetRankUpStatsCount has to run before SetRankUpStat, because it clears the tables and makes the
 * steps that the other fills.
 */
#include "progress/weapons/weapon_sheet.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_recipe.h"

namespace {

// The first match wins, so a later entry for the same trait has no effect.
float ValueFor(const std::vector<StatValueRelation>& relations, EWeaponTrait trait, float fallback) {
    const auto found = std::ranges::find(relations, trait, &StatValueRelation::Stat);
    return found == relations.end() ? fallback : found->Value();
}

}  // namespace

REGISTER_TYPE(WeaponSheet) {
    FIELD(WeaponName);
    FIELD(ShotSound);
    FIELD(_ID);
    FIELD(_enemyWeapon);
    FIELD(_recipesCountToUnlock);
    FIELD(_rarity);
    FIELD(_weaponData);
    FIELD(_craftRecipe);
    FIELD(_rankUpRecipes);
    FIELD(_traitUpRecipes);
    FIELD(_weaponType);
    FIELD(_initialWeapon);
    FIELD(_fireMode);
    FIELD(_maxChargeTime);
    FIELD(_chargeEffect);
    FIELD(_chargeSound);
    FIELD(_baseDamage);
    FIELD(_fireRate);
    FIELD(_baseCriticalChance);
    FIELD(_precisionDamage);
    FIELD(_multiShot);
    FIELD(_criticalDamage);
    FIELD(_element);
    FIELD(_baseElementalBuff);
    FIELD(_baseElementalNerf);
    FIELD(_shotAmount);
    FIELD(_spreadMultiplier);
    FIELD(_burstSize);
    FIELD(_burstFireRate);
    FIELD(_accuracy);
    FIELD(_shootingRange);
    FIELD(_ammoType);
    FIELD(_baseTotalAmmo);
    FIELD(_screenShakeValue);
    FIELD(_knockbackValue);
    FIELD(_upgradableStatRelation);
    FIELD(_upgradableStats);
    FIELD(_rankUpStats);
}

REGISTER_TYPE(WeaponSheetCollection) { FIELD(_weapons); }

// An asset named Pistol gives WeaponPistolName.
std::string WeaponSheet::NameTag() const { return "Weapon" + Name() + "Name"; }

std::string WeaponSheet::DescriptionTag() const { return "Weapon" + Name() + "Description"; }

float WeaponSheet::GetStatProgressionValue(EWeaponTrait trait) const {
    return ValueFor(_upgradableStatRelation, trait, 1);
}

float WeaponSheet::GetRankProgressionValue(int rankStep, EWeaponTrait trait) const {
    // RuntimeWeaponStat skips multipliers that are not above 0, so -1 leaves the value unchanged.
    // A rankStep outside the table throws.
    return ValueFor(_rankUpStats.at(rankStep).Stats(), trait, -1);
}

void WeaponSheet::SetRankUpStatsCount(int count) {
    _upgradableStatRelation.clear();
    _upgradableStats.clear();
    // Each step starts out empty, including those that had entries before.
    _rankUpStats.assign(count, {});
}

void WeaponSheet::SetUpgredableStats(EWeaponTrait trait, float value) {
    // Both lists are filled together, so a trait offered for upgrade also has its step on record.
    _upgradableStatRelation.emplace_back(trait, value);
    _upgradableStats.push_back(trait);
}

void WeaponSheet::SetRankUpStat(EWeaponTrait trait, int rankStep, float value) {
    _rankUpStats.at(rankStep).Stats().emplace_back(trait, value);
}

Ref<WeaponSheetCollection> WeaponSheetCollection::Collection() { return CollectionsCache::GetWeaponSheetCollection(); }

Ref<WeaponSheet> WeaponSheetCollection::GetWeapon(int id) const {
    // Matches the id and not the position in the list, so sheets can be reordered without
    // disturbing saves.
    return ListSearch::FirstWhere(_weapons, [&](const WeaponSheet& sheet) { return sheet.ID() == id; });
}
