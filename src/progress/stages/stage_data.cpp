/*
 * Builds the stages of patrols and Quorin dungeons, and supplies a stage with its loot, enemy
 * power and section templates. A built stage is filled once from its patrol or dungeon, while its
 * sections wait for the first GetLevelSections call. That call draws or loads them by game mode
 * and keeps the result, so a run sees one fixed chain until it is reset. Patrols draw from the
 * sections of other stages, and so fill the stores of those stages too.
 */
#include "progress/stages/stage_data.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "events/states/number_states.h"
#include "meta/patrols/patrol_data.h"
#include "progress/helpers/list_search.h"
#include "progress/helpers/value_extensions.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "run/loot/static_loot_element.h"
#include "utils/collections/list_extensions.h"

namespace {

using Sections = std::vector<Ref<SceneObject>>;

// The tiers keep their order, and each adds as many sections as its count: tiers of 2 and 3 give
// five in all.
Sections DrawDungeonFloors(const QuorinDungeonData& dungeon) {
    Sections floors;
    for (const Tier& tier : dungeon.Tiers()) {
        for (int i = 0; i < tier.SectionCount(); ++i) floors.push_back(tier.GetRandomSection());
    }
    return floors;
}

// No room comes twice until all have come once.
Sections DrawPatrolSections(const PatrolData& patrol) {
    Sections drawn;
    Sections bag;
    // The random count is drawn once, before the loop, and then counted down; a count of 0 gives
    // an empty chain.
    for (int left = ToInt(Vector2Extensions::RandomValue(patrol.SectionCount())); left > 0; --left) {
        // Fills the bag at the start and again whenever it runs out. With 5 sections in the bag
        // and 7 to draw, the refill comes before the sixth draw, so the last two repeat earlier
        // rooms.
        if (bag.empty()) bag = StageData::CreateStageBag(patrol);
        drawn.push_back(ListSearch::TakeRandomOf(bag));
    }
    return drawn;
}

// A missing asset is logged and gives an empty list, so callers must cope with a stage without
// sections.
Sections LoadSections(const std::string& path) {
    if (const auto asset = Resources::Find<StageSectionsData>(path)) return asset->Sections();
    Log::Error("Can't find Section with name {}", path);
    return {};
}

}  // namespace

REGISTER_TYPE(StageLootConfig) {
    FIELD(_staticLoot);
    FIELD(_endChestLoot);
}

REGISTER_TYPE(StageSectionsData) { FIELD(_sections); }

REGISTER_TYPE(StageData) {
    FIELD(_gameMode);
    FIELD(_stageNameTag);
    FIELD(_stageDesriptionTag);
    FIELD(_enemyLevel);
    FIELD(_allegianceLevelToUnlock);
    FIELD(_unlocked);
    FIELD(_strongElements);
    FIELD(_weakElements);
    FIELD(_endLevelChest);
    FIELD(_stageLoots);
}

REGISTER_TYPE(StageDataCollection) { FIELD(_stagesData); }

bool StageData::AlwaysGivesEndChest() const {
    return _gameMode == EGameMode::patrols || _gameMode == EGameMode::quorinDungeon;
}

Ref<StageData> StageData::ForPatrol(const PatrolConfig& config, std::string nameTag) {
    const PatrolData& patrol = *config.Patrol();
    // The patrol needs at least one stage, or at() throws.
    const StageData& first = *patrol.Stages().at(0);
    const auto stage = Resources::Create<StageData>(config.Name());
    stage->_gameMode = EGameMode::patrols;
    stage->_stageNameTag = std::move(nameTag);
    stage->_stageDesriptionTag = first._stageDesriptionTag;
    // The rank is taken now and stays as it is if the player rises later; EnemyPowerLevel, by
    // contrast, asks for a patrol's power at each call.
    stage->_enemyLevel = GlobalStatsManager::VelmarRank();
    stage->_unlocked = true;
    stage->_allegianceLevelToUnlock = first._allegianceLevelToUnlock;
    stage->_strongElements = first._strongElements;
    stage->_weakElements = first._weakElements;
    stage->_endLevelChest = patrol.EndLevelChest();
    // The only loot entry. GetLoot clamps its index, so this one serves at every difficulty.
    stage->_stageLoots.emplace_back(patrol.Loot(), config.GetReward());
    return stage;
}

Ref<StageData> StageData::ForQuorinDungeon(const QuorinDungeonData& dungeon) {
    const auto stage = Resources::Create<StageData>(dungeon.Name());
    stage->_gameMode = EGameMode::quorinDungeon;
    stage->_stageNameTag = dungeon.StageNameTag();
    stage->_stageDesriptionTag = dungeon.StageDescriptionTag();
    stage->_enemyLevel = GlobalStatsManager::VelmarRank();
    stage->_unlocked = true;
    stage->_allegianceLevelToUnlock = dungeon.AllieganceLevelRequirement();
    stage->_strongElements = dungeon.StrongElements();
    stage->_weakElements = dungeon.WeakElements();
    stage->_endLevelChest = dungeon.EndLevelChest();
    stage->_stageLoots.emplace_back(dungeon.Loot(), dungeon.GetReward());
    return stage;
}

const StageLootConfig& StageData::GetLoot() const {
    // With two entries, difficulty 3 gets the entry at index 1.
    return ListExtensions::GetClamped(_stageLoots, GlobalStatsManager::GetPlayerSave().Difficulty());
}

int64_t StageData::EnemyPowerLevel() {
    if (_gameMode == EGameMode::patrols) return GlobalStatsManager::PowerLevel().Value();
    return GlobalStatsManager::GetPowerLevelFromStage(this);
}

// A stage named "Abc" gives "Sections/Abc_sectionsData", so renaming a stage means renaming its
// sections asset as well.
std::string StageData::ResourcePath() const { return "Sections/" + Name() + "_sectionsData"; }

// The dungeon or patrol must be selected before the first call, as the sections come from the
// current selection and not from what the stage was built from. A later selection changes nothing
// until a reset. The returned reference ends with that reset.
const Sections& StageData::GetLevelSections() {
    // Tests whether a list is held, not whether it has entries: an empty list from a failed load
    // is kept too, and the load is not tried again before a reset.
    if (_levelSections) return *_levelSections;
    switch (_gameMode) {
        case EGameMode::quorinDungeon:
            return _levelSections.emplace(DrawDungeonFloors(*GlobalStatsManager::SelectedQuorinDungeon()));
        case EGameMode::patrols:
            return _levelSections.emplace(DrawPatrolSections(*GlobalStatsManager::SelectedPatrol()->Patrol()));
        default: return _levelSections.emplace(LoadSections(ResourcePath()));
    }
}

void StageData::ResetLevelSections() { _levelSections.reset(); }

void StageData::DisposeLevelSections() {
    // Looks for the asset only if sections are held, so this has to come before the reset, which
    // clears that mark.
    if (_levelSections) Destroy(Resources::Find<StageSectionsData>(ResourcePath()));
    ResetLevelSections();
}

Sections StageData::CreateStageBag(const PatrolData& patrol) {
    Sections bag;
    for (const Ref<StageData>& stage : patrol.Stages()) {
        // Loads the lent stage's sections if need be and leaves them stored there. The bag takes
        // copies of the references, so drawing from it does not shorten the stage's own list.
        const Sections& sections = stage->GetLevelSections();
        bag.insert(bag.end(), sections.begin(), sections.end());
    }
    return bag;
}

Ref<StageData> StageDataCollection::GetItem(std::string_view nameTag) const {
    return ListSearch::FirstWhere(_stagesData, [&](const StageData& stage) { return stage.StageNameTag() == nameTag; });
}
