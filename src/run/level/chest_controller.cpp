/*
 * Hands itself to its loot holder as it is created; when it opens, it plays its effect and counts
 * towards the daily chest quest if the run is in the quest's area.
 */
#include "run/level/chest_controller.h"

#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "engine/reflection/describe.h"
#include "meta/patrols/patrol_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "run/loot/loot_drop_behaviour.h"

namespace {

bool IsRunIn(EArea area) {
    const bool isPatrol = GlobalStatsManager::SelectedStage()->GameMode() == EGameMode::patrols;
    if (isPatrol && GlobalStatsManager::SelectedPatrol()->Area() == area) return true;
    // The enum value is one below the matching AreaID, so value 2 matches AreaID 3. A patrol whose
    // own area differs still gets this second test.
    return GlobalStatsManager::SelectedArea()->AreaID() == static_cast<int>(area) + 1;
}

}  // namespace

REGISTER_TYPE(ChestController) {
    FIELD(_lootDropBehaviour);
    FIELD(_lootCategory);
    FIELD(_openEffect);
    METHOD(PlayOpenEffect);
}

void ChestController::OnCreate() { _lootDropBehaviour->InitializeChest(this); }

void ChestController::PlayOpenEffect() {
    EffectsManager::PlayAt(_openEffect, Owner().Position());
    DailyQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetDailyQuestStats();
    if (DailyQuestStats::IsUnlocked() && IsRunIn(quests.ChestsArea())) quests.OpenedChests().PlusOne();
}
