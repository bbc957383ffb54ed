/*
 * Registers a dungeon's designed data, draws random content for a floor from its tier, and maps
 * floor numbers to tiers through their section counts.
 */
#include "progress/quorins/quorin_dungeon_data.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "meta/patrols/enemy_set.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/list_search.h"
#include "run/loot/static_loot_element.h"

REGISTER_TYPE(Tier) {
    FIELD(_sectionCount);
    FIELD(_powerUpSectionInterval);
    FIELD(_spikeMultiplier);
    FIELD(_sections);
    FIELD(_powerUpPickUps);
    FIELD(_enemySet);
}

REGISTER_TYPE(QuorinDungeonData) {
    FIELD(_stageNameTag);
    FIELD(_stageDescriptionTag);
    FIELD(_baseDifficulty);
    FIELD(_stageArea);
    FIELD(_allieganceLevelRequirement);
    FIELD(_tiers);
    FIELD(_loot);
    FIELD(_reward);
    FIELD(_endLevelChest);
    FIELD(_strongElements);
    FIELD(_weakElements);
    FIELD(_keyCost);
}

Ref<SceneObject> Tier::GetRandomSection() const { return ListSearch::RandomOf(_sections); }

Ref<SceneObject> Tier::GetRandomPowerUpPickUp() const {
    if (_powerUpPickUps.empty() || _powerUpSectionInterval <= 0) return {};
    return ListSearch::RandomOf(_powerUpPickUps);
}

// The drawn set is dereferenced at once, so the tier must list at least one.
const std::vector<Ref<CharacterSheet>>& Tier::RandomEnemySet() const {
    return ListSearch::RandomOf(_enemySet)->EnemyList();
}

int QuorinDungeonData::GetFloorsCount() const {
    int floors = 0;
    for (const Tier& tier : _tiers) floors += tier.SectionCount();
    return floors;
}

// Floors count from 0. With tiers of 3, 4 and 2 sections, floor 5 becomes 2 after the first tier
// and falls in tier 1; floor 9 runs through them all and gives 3, which is no valid index into the
// tiers.
int QuorinDungeonData::GetCurrentTier(int floorIndex) const {
    int index = 0;
    for (const Tier& tier : _tiers) {
        if (floorIndex < tier.SectionCount()) break;
        floorIndex -= tier.SectionCount();
        ++index;
    }
    return index;
}
