/*
 * Turns the save's allegiance total and unlock flags into what the player may enter, and builds
 * the stage for a patrol or dungeon. Allegiance gives a Velmar rank, and the rank gives the power
 * level, which stays in the hub's State as it was until CalculatePowerLevel runs again. Stage
 * progress is read as the first locked index in a difficulty's flags, which LevelCompleted and
 * UnlockStages push forward. Patrol and dungeon data are looked up by the selected area, and
 * starting either one replaces the selected stage, which the power ratios read.
 */
#include "progress/hub/global_stats_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "events/states/number_states.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_instance_list.h"
#include "meta/patrols/patrols_screen.h"
#include "progress/economy/power_level_balance.h"
#include "progress/economy/store_configuration.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/hub_state.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "utils/collections/list_extensions.h"

// How far the player has come: rank and power, stages and areas, patrols and Quorin dungeons.

namespace {

constexpr int LEVELS_PER_AREA = AreaUnlockSaveList::LEVELS_PER_AREA;
// Daily quests open once this many stages have been won.
constexpr int WINS_FOR_DAILY_QUESTS = 7;

// Relies on each earlier area filling exactly LEVELS_PER_AREA places in the stage list: stage 3 of
// area 2 lies 3 places past two full areas.
int CollectionIndexOf(int stageIndex) { return GlobalStatsManager::SelectedAreaIndex() * LEVELS_PER_AREA + stageIndex; }

// Both are kept off zero, as each divides the other.
float PlayerPower() { return std::max(static_cast<float>(GlobalStatsManager::PowerLevel().Value()), 1.f); }

float EnemyPower() {
    return std::max(static_cast<float>(GlobalStatsManager::SelectedStage()->EnemyPowerLevel()), 0.1f);
}

// The upper end alone is tested: a negative index reaches at(), which throws, so callers must keep
// it at 0 or more.
template <class T>
Ref<T> AtOrEmpty(const std::vector<Ref<T>>& list, int index) {
    return index < std::ssize(list) ? list.at(index) : nullptr;
}

}  // namespace

int GlobalStatsManager::VelmarRank() { return GetPowerLevel(GetPlayerSave().AllegianceOrZero()); }

// Searches from the highest rank down, so the thresholds have to ascend: with 0, 100 and 250, an
// amount of 120 fails 250, passes 100 and gives rank 1. Rank 0 is the answer when nothing matches,
// also for an empty table.
int GlobalStatsManager::GetPowerLevel(int allegianceAmount) {
    const std::vector<int>& thresholds = Hub().powerLevelBalance->AllegianceLevelReqSum();
    for (int rank = static_cast<int>(thresholds.size()) - 1; rank > 0; --rank) {
        if (thresholds[rank] <= allegianceAmount) return rank;
    }
    return 0;
}

LongState& GlobalStatsManager::PowerLevel() { return Hub().powerLevel; }

void GlobalStatsManager::CalculatePowerLevel() { PowerLevel().SetValue(GetBasePowerLevel(VelmarRank())); }

int64_t GlobalStatsManager::GetBasePowerLevel(int allegianceLevel) {
    return Hub().powerLevelBalance->GetPowerLevel(allegianceLevel);
}

int64_t GlobalStatsManager::GetPowerLevelFromStage(Ref<StageData> stage) {
    for (const Ref<AreaData>& area : AllAreas()) {
        // Enemy levels count from 1 and ranks from 0, so enemy level 5 reads the power of rank 4.
        if (const StageConfig* config = area->GetStage(stage)) return GetBasePowerLevel(config->EnemyLevel() - 1);
    }
    return -1;
}

bool GlobalStatsManager::IsWeakerThanLevel() { return PowerLevel().Value() < SelectedStage()->EnemyPowerLevel(); }

float GlobalStatsManager::DamagePowerRelation() { return PlayerPower() / EnemyPower(); }

float GlobalStatsManager::TakeDamagePowerRelation() { return EnemyPower() / PlayerPower(); }

int GlobalStatsManager::GetTotalAllegianceAtLevel(int allegianceLevel) {
    return ListExtensions::GetClamped(Hub().powerLevelBalance->AllegianceLevelReqSum(), allegianceLevel);
}

int GlobalStatsManager::GetAllegianceNeededToLevelUp(int allegianceLevel) {
    if (allegianceLevel < 0) return 0;
    const std::vector<int>& requirements = Hub().powerLevelBalance->AllegianceLevelRequirement();
    if (allegianceLevel >= std::ssize(requirements))
        Log::Error("MAX VELMAR RANK REACHED, ADD MORE ENTRIES TO THE POWER LEVEL BALANCE SO");
    return ListExtensions::GetClamped(requirements, allegianceLevel);
}

float GlobalStatsManager::GetAllegianceRankRatio(int rank, int allegiance) {
    int left = 0;
    int right = 0;
    return GetAllegianceRankRatio(rank, allegiance, left, right);
}

float GlobalStatsManager::GetAllegianceRankRatio(int rank, int allegiance, int& left, int& right) {
    left = GetTotalAllegianceAtLevel(rank);
    right = GetTotalAllegianceAtLevel(rank + 1);
    return InverseLerp(static_cast<float>(left), static_cast<float>(right), static_cast<float>(allegiance));
}

// The allegiance gathered within the rank, not the total: between bounds of 100 and 250, a total
// of 160 gives a ratio of 0.4, and 150 * 0.4 = 60.
int GlobalStatsManager::GetProportionalAllegianceValue(int rank, int allegiance) {
    int left = 0;
    int right = 0;
    const float ratio = GetAllegianceRankRatio(rank, allegiance, left, right);
    return RoundToInt(static_cast<float>(right - left) * ratio);
}

// The first locked index is also the number of stages open in a row from the start. With every
// flag set it equals the size of the list, so it must not be used as an index unchecked.
int GlobalStatsManager::GetNextLockedLevel(int difficulty) {
    const std::vector<bool>& flags = GetPlayerSave().GetStageUnlockFromDificulty(difficulty);
    return static_cast<int>(std::ranges::find(flags, false) - flags.begin());
}

bool GlobalStatsManager::IsAreaUnlocked(int area) {
    return AreaUnlockSaveList::GetAreaIndexOfLevel(GetNextLockedLevel(0) - 1) >= area;
}

int GlobalStatsManager::GetLevelIndexFromCurrentArea(int area) {
    return GetLevelIndexFromCurrentArea(area, GetNextLockedLevel(0));
}

int GlobalStatsManager::GetLevelIndexFromCurrentArea(int area, int currentLevel) {
    // One more than the stages of an area, so that an area which is open to its end gives 11 and not 0.
    return (currentLevel - area * LEVELS_PER_AREA) % (LEVELS_PER_AREA + 1);
}

Ref<StageData> GlobalStatsManager::GetLevelFromCurrentArea(int stageIndex) {
    return AllStages().at(CollectionIndexOf(stageIndex));
}

bool GlobalStatsManager::GetLevelCompleteFromCurrentArea(int stageIndex) {
    // A win is recorded as the next stage's flag. The last stage of the list has no next one, so
    // the answer for it is false.
    const int next = CollectionIndexOf(stageIndex) + 1;
    return next < std::ssize(AllStages()) && GetPlayerSave().GetStageUnlockFromCurrentDifficulty(next);
}

bool GlobalStatsManager::GetLevelUnlockFromCurrentArea(int stageIndex) {
    return GetLevelVelmarRankUnlock(stageIndex) &&
           GetPlayerSave().GetStageUnlockFromCurrentDifficulty(CollectionIndexOf(stageIndex));
}

bool GlobalStatsManager::GetLevelVelmarRankUnlock(int stageIndex) {
    // The stage's requirement counts ranks from 1: a value of 5 is met at rank 4.
    return VelmarRank() >= GetLevelFromCurrentArea(stageIndex)->AllegianceLevelToUnlock() - 1;
}

bool GlobalStatsManager::IsMarketEnabled() {
    return StoreConfiguration::Instance()->StageToUnlock < GetNextLockedLevel(0);
}

// Winning stage index 6, the seventh, sets flag 7 and moves the first locked index to 8, the
// lowest value that passes.
bool GlobalStatsManager::IsDailyQuestsEnabled() { return GetNextLockedLevel(0) > WINS_FOR_DAILY_QUESTS; }

// Both open once the stage after this one is unlocked, that is once this one is won.
int GlobalStatsManager::MarketOpeningStage() { return StoreConfiguration::Instance()->StageToUnlock - 1; }

int GlobalStatsManager::DailyQuestsOpeningStage() { return WINS_FOR_DAILY_QUESTS - 1; }

bool GlobalStatsManager::IsFirstTimePlayingCurrentLevel() {
    // With a current id of 4, a first locked index of 5 means that the next stage is still shut,
    // while 6 means that this one was won before. LevelCompleted sets that flag, so ask before
    // calling it.
    return GetNextLockedLevel(GetPlayerSave().Difficulty()) <= GetCurrentStageId() + 1;
}

bool GlobalStatsManager::GivesEndChest(const StageData& stage) {
    return stage.AlwaysGivesEndChest() || IsFirstTimePlayingCurrentLevel();
}

// The level is a count, not an index: 3 opens stages 0 to 2 on each difficulty. Flags already set
// beyond it stay set, and the clamp keeps fill_n inside the list for a negative or too large
// value.
void GlobalStatsManager::UnlockStages(int level) {
    for (int difficulty = 0; difficulty < PlayerSave::DIFFICULTY_COUNT; ++difficulty) {
        std::vector<bool>& flags = GetPlayerSave().GetStageUnlockFromDificulty(difficulty);
        std::fill_n(flags.begin(), std::clamp(level, 0, static_cast<int>(flags.size())), true);
    }
}

void GlobalStatsManager::LevelCompleted() {
    const int index = ListSearch::IndexOf(AllStages(), SelectedStage());
    if (index < 0 || SelectedStage()->GameMode() == EGameMode::patrols) return SaveGame();
    PlayerSave& save = GetPlayerSave();
    std::vector<bool>& flags = save.GetStageUnlockFromDificulty(save.Difficulty());
    if (index + 1 < std::ssize(flags)) flags[index + 1] = true;
}

std::shared_ptr<PatrolInstanceList> GlobalStatsManager::Patrols() { return Hub().patrols; }

int GlobalStatsManager::GetPatrolDifficulty() {
    const int rank = VelmarRank();
    // Each threshold reached adds one: with thresholds of 3, 8 and 15, rank 9 gives difficulty 2.
    return static_cast<int>(
        std::ranges::count_if(PatrolDifficultyThresholds, [&](int threshold) { return rank >= threshold; }));
}

Ref<PatrolData> GlobalStatsManager::GetCurrentPatrolData() {
    return AtOrEmpty(GetGlobalCollections()->PatrolDatas(), SelectedAreaIndex());
}

bool GlobalStatsManager::IsPatrolsAvailableForArea() {
    const Ref<PatrolData> patrol = GetCurrentPatrolData();
    return patrol && VelmarRank() >= patrol->AllieganceLevelRequirement();
}

void GlobalStatsManager::CheckForPatrolsRefresh() {
    if (GetPlayerSave().Refreshables().GetDrawnIds(PatrolInstanceList::REFRESHABLE_ID).empty()) RefreshPatrols();
}

void GlobalStatsManager::RefreshPatrols() {
    PlayerSave& save = GetPlayerSave();
    // The ids are cleared before the new list is made, so that nothing of the old board is left
    // when its constructor runs.
    save.Refreshables().ClearBoughtIds(PatrolInstanceList::REFRESHABLE_ID);
    save.Refreshables().ClearDrawnIds(PatrolInstanceList::REFRESHABLE_ID);
    ForceRefreshPatrols();
    // A player looking at the board sees the new offers there, so the map's badge stays off.
    if (!PatrolsScreen::IsOpened()) save.GetMiscSaveInfo().HasViewedPatrols = false;
}

void GlobalStatsManager::ForceRefreshPatrols() { Hub().patrols = std::make_shared<PatrolInstanceList>(); }

Ref<StageData> GlobalStatsManager::CreateNewPatrol(const PatrolInstanceData& patrolInstance) {
    GetPlayerSave().SelectPatrolDifficulty(patrolInstance.IsHard);
    Hub().selectedPatrol = patrolInstance.Patrol;
    Hub().SelectBuiltStage(StageData::ForPatrol(*patrolInstance.Patrol, patrolInstance.NameCode()));
    return SelectedStage();
}

Ref<StageData> GlobalStatsManager::CreateNewPatrol(int patrolIndex, bool isRepeatable, bool isHard) {
    const auto offers = Patrols();
    if (!offers) throw std::logic_error("No patrols have been drawn");
    // A copy, so that setting IsHard does not change the offer on the board. A repeatable patrol
    // ignores patrolIndex and takes the first entry.
    PatrolInstanceData offer = isRepeatable ? offers->Repeatable.at(0) : offers->Patrols.at(patrolIndex);
    offer.IsHard = isHard;
    return CreateNewPatrol(offer);
}

Ref<QuorinDungeonData> GlobalStatsManager::GetCurrentQuorinDungeonsData() {
    // At base difficulty 0, areas 0 and 1 both lead to dungeon 0 and area 2 to dungeon 1; base
    // difficulty 1 moves area 2 on to dungeon 2. The max keeps area 0 from giving -1.
    return AtOrEmpty(GetGlobalCollections()->QuorinDungeonDatas(),
                     std::max(SelectedAreaIndex() + GetPlayerSave().BaseDifficulty() - 1, 0));
}

bool GlobalStatsManager::IsQuorinDungeonsAvailableForArea() {
    const Ref<QuorinDungeonData> dungeon = GetCurrentQuorinDungeonsData();
    return dungeon && VelmarRank() >= dungeon->AllieganceLevelRequirement();
}

// The data is dereferenced here, so it must not be empty, which GetCurrentQuorinDungeonsData may
// return for an area past the list.
void GlobalStatsManager::CreateNewQuorinDungeon(Ref<QuorinDungeonData> quorinDungeonData) {
    Hub().selectedQuorinDungeon = quorinDungeonData;
    Hub().SelectBuiltStage(StageData::ForQuorinDungeon(*quorinDungeonData));
}
