/*
 * Keeps one day's quests and the counters that measure them. CounterOf maps a quest to its
 * counter; ProgressOf reads that counter, IsCompleted compares it with the quest's amount, and the
 * two checks over the whole day build on IsCompleted. An entry whose questId is 0 stands for a
 * quest not drawn yet, so its id must be tested before it is looked up. Reset swaps the counters
 * for new ones, after which listeners have to be registered again.
 */
#include "meta/quests/daily_quest_stats.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/quest_types.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(DailyQuestClaimStats) {
    FIELD(questId);
    FIELD(isClaimed);
    FIELD(hasBeenShown);
}

REGISTER_TYPE(DailyQuestStats) {
    FIELD(_isAnimated);
    FIELD(_isViewed);
    FIELD(_completedPatrols);
    FIELD(_completedHardPatrols);
    FIELD(_completedStoryMissions);
    FIELD(_grebblesKilled);
    FIELD(_fendrelKilled);
    FIELD(_dailyElement);
    FIELD(_killedWithElemnts);
    FIELD(_openedChests);
    FIELD(_bountyCollected);
    FIELD(_materialsCollected);
    FIELD(_upgradedWeaponTrait);
    FIELD(_upgradedQuorinRank);
    FIELD(_completedMissionWithoutTakingDamage);
    FIELD(_defeatedDailyBoss);
    FIELD(_totalPowerUpsCollected);
    FIELD(_maxQuorinDungeonFloorReached);
    FIELD(_dailyBossName);
    FIELD(_chestsArea);
    FIELD(_todaysDailyQuests);
}

bool DailyQuestStats::IsUnlocked() { return GlobalStatsManager::IsDailyQuestsEnabled(); }

void DailyQuestStats::Reset() {
    // The loop goes over addresses so that the members themselves are replaced. The day's element
    // is among them and returns to its default value like the counts.
    for (IntState* counter :
         {&_completedPatrols, &_completedHardPatrols, &_completedStoryMissions, &_grebblesKilled, &_fendrelKilled,
          &_dailyElement, &_killedWithElemnts, &_openedChests, &_bountyCollected, &_materialsCollected,
          &_upgradedWeaponTrait, &_upgradedQuorinRank, &_completedMissionWithoutTakingDamage, &_defeatedDailyBoss,
          &_totalPowerUpsCollected, &_maxQuorinDungeonFloorReached}) {
        *counter = IntState();
    }
    _dailyBossName.clear();
    _chestsArea = EArea::planet;
}

void DailyQuestStats::Fix() {
    // A shorter list is filled up with blank entries and a longer one is cut: three saved entries
    // become five, the last two with questId 0.
    _todaysDailyQuests.resize(QUESTS_PER_DAY);
    for (DailyQuestClaimStats& entry : _todaysDailyQuests) {
        // A quest that is gone from the collection leaves a blank entry, and a single blank is
        // enough for DailyQuestsManager::SetUpDay to draw the whole day again.
        if (entry.questId != 0 && !CollectionsCache::DailyQuestCollection()->GetQuestById(entry.questId)) entry = {};
    }
}

void DailyQuestStats::SetTodaysDailyQuest(const std::vector<Ref<DailyQuestData>>& quests) {
    // Each entry is built anew, so the claimed and shown marks of the previous quest in that place
    // are dropped. More than five quests make at() throw.
    for (size_t i = 0; i < quests.size(); ++i) _todaysDailyQuests.at(i) = {.questId = quests[i]->QuestId()};
}

IntState* DailyQuestStats::CounterOf(const DailyQuestData& quest) {
    // Quests of the same kind share a counter: at a count of 3, a quest that asks for 3 is
    // complete while one that asks for 5 is not. The pointer leads into this object, so it must
    // not be kept longer than the object lives.
    switch (quest.QuestType()) {
        case EDailyQuestType::CompleteMission:
            if (quest.Mode() == EGameMode::story) return &_completedStoryMissions;
            if (quest.Mode() == EGameMode::patrols)
                return quest.IsHardMode() ? &_completedHardPatrols : &_completedPatrols;
            return quest.IsBoss() ? &_defeatedDailyBoss : nullptr;
        case EDailyQuestType::KillEnemies:
            // Quests for any enemy use the element counter. Of the particular enemies, Grebble has
            // its own counter and every other type falls to the Fendrel one.
            if (quest.GetEnemyType() == EnemyType::Any) return &_killedWithElemnts;
            return quest.GetEnemyType() == EnemyType::Grebble ? &_grebblesKilled : &_fendrelKilled;
        case EDailyQuestType::UpgradeWeaponTrait: return &_upgradedWeaponTrait;
        case EDailyQuestType::OpenChests: return &_openedChests;
        case EDailyQuestType::CollectBounty: return &_bountyCollected;
        case EDailyQuestType::CollectMaterials: return &_materialsCollected;
        case EDailyQuestType::CompleteMissionsWithoutTakingDamage: return &_completedMissionWithoutTakingDamage;
        case EDailyQuestType::UpgradeQuorinRank: return &_upgradedQuorinRank;
        case EDailyQuestType::GetPowerUps: return &_totalPowerUpsCollected;
        case EDailyQuestType::ReachQuorinDungeonFloor: return &_maxQuorinDungeonFloorReached;
        default: return nullptr;
    }
}

int DailyQuestStats::ProgressOf(const DailyQuestData& quest) {
    const IntState* counter = CounterOf(quest);
    return counter ? counter->Value() : 0;
}

bool DailyQuestStats::IsCompleted(int questId) {
    // Ids start at 1, so quest 7 is found at index 6. An id of 0 would wrap round to a huge index
    // and throw, which is why callers test for it first.
    const DailyQuestData& quest = *CollectionsCache::DailyQuestCollection()->DailyQuests().at(questId - 1);
    return ProgressOf(quest) >= quest.Amount();
}

void DailyQuestStats::ClaimQuest(Ref<DailyQuestData> quest) {
    const auto entry = std::ranges::find(_todaysDailyQuests, quest->QuestId(), &DailyQuestClaimStats::questId);
    // The mark is set before the event and the save, so listeners already see the quest as claimed
    // and the written save has it too.
    if (entry != _todaysDailyQuests.end()) entry->isClaimed = true;
    GlobalStatsManager::GetPlayerSave().GetMainQuestStats().DailyQuestsCompleted().PlusOne();
    OnQuestClaimed.Invoke();
    GlobalStatsManager::SaveGame();
}

bool DailyQuestStats::HasAnyNewCompletedQuest() {
    return std::ranges::any_of(_todaysDailyQuests, [&](const DailyQuestClaimStats& entry) {
        return entry.questId != 0 && !entry.isClaimed && IsCompleted(entry.questId);
    });
}

bool DailyQuestStats::HasAllQuestsCompleted() {
    return std::ranges::all_of(_todaysDailyQuests, [&](const DailyQuestClaimStats& entry) {
        // A blank entry makes the answer false, so a day that has not been drawn never counts as
        // finished.
        return entry.questId != 0 && entry.isClaimed && IsCompleted(entry.questId);
    });
}
