/*
 * Registers the patrol assets for reflection and picks the enemies for a patrol from its sets.
 */
#include "meta/patrols/patrol_data.h"

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "meta/patrols/enemy_set.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/list_search.h"
#include "progress/stages/stage_data.h"
#include "run/loot/static_loot_element.h"

REGISTER_TYPE(PatrolData) {
    FIELD(_allieganceLevelRequirement);
    FIELD(_stages);
    FIELD(_enemySetOverrides);
    FIELD(_loot);
    FIELD(_endLevelChest);
    FIELD(_sectionCount);
}

REGISTER_TYPE(PatrolConfig) {
    FIELD(_area);
    FIELD(_difficulty);
    FIELD(_isRepeatable);
    FIELD(_rarity);
    FIELD(_patrol);
    FIELD(_reward);
}

const std::vector<Ref<CharacterSheet>>& PatrolData::RandomEnemySet() const {
    // Draws anew on each call, so two calls may give different groups. The result refers to the
    // list inside the chosen set and is no copy.
    return ListSearch::RandomOf(_enemySetOverrides)->EnemyList();
}
