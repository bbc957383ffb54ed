/*
 * Answers questions about the order of stages in an area and finds areas by enum, id or name tag.
 * Stage look-ups compare references, not names or tags. The enum look-up turns its value into an
 * id and hands over to the id look-up, so the id decides and not the position in the list.
 */
#include "progress/stages/area_data.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"

REGISTER_TYPE(StageConfig) {
    FIELD(_stage);
    FIELD(_powerLevels);
}

REGISTER_TYPE(AreaData) {
    FIELD(_areaID);
    FIELD(_areaNameTag);
    FIELD(_areaDesriptionTag);
    FIELD(_patrolAreaName);
    FIELD(_patrolBgColor);
    FIELD(_patrolBorder);
    FIELD(_numPrefixesNormal);
    FIELD(_numPrefixesHard);
    FIELD(_numSuffixes);
    FIELD(_startUnlocked);
    FIELD(_stageConfigs);
}

REGISTER_TYPE(AreaDataCollection) { FIELD(_areasData); }

// The list needs an entry for the difficulty in force, or at() throws. A config built with a
// single power level therefore answers only at difficulty 0.
int StageConfig::EnemyLevel() const { return _powerLevels.at(GlobalStatsManager::GetPlayerSave().Difficulty()); }

bool AreaData::IsFirstStage(Ref<StageData> stage) const { return _stageConfigs.at(0).Stage() == stage; }

// An area needs at least one stage: with none, size() - 1 wraps round to a huge index and at()
// throws.
bool AreaData::IsLastStage(Ref<StageData> stage) const {
    return _stageConfigs.at(_stageConfigs.size() - 1).Stage() == stage;
}

const StageConfig* AreaData::GetStage(Ref<StageData> stage) const {
    const auto found = std::ranges::find(_stageConfigs, stage, &StageConfig::Stage);
    // The pointer leads into the area's own vector, so it is good only while the area lives and
    // its list is unchanged.
    return found == _stageConfigs.end() ? nullptr : &*found;
}

// Enum values count from 0 and ids from 1: planet, 0, looks up id 1.
Ref<AreaData> AreaDataCollection::GetItem(EArea area) const { return GetItem(static_cast<int>(area) + 1); }

Ref<AreaData> AreaDataCollection::GetItem(int id) const {
    return ListSearch::FirstWhere(_areasData, [&](const AreaData& area) { return area.AreaID() == id; });
}

Ref<AreaData> AreaDataCollection::GetItem(std::string_view nameTag) const {
    return ListSearch::FirstWhere(_areasData, [&](const AreaData& area) { return area.AreaNameTag() == nameTag; });
}

int AreaDataComparer::Compare(const AreaData& x, const AreaData& y) {
    // For ids 3 and 5 this is 0 - 1 = -1. Unlike a plain subtraction it can't overflow.
    return (x.AreaID() > y.AreaID()) - (x.AreaID() < y.AreaID());
}
