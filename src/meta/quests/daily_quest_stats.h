#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "events/states/number_states.h"
#include "progress/helpers/wired_events.h"
#include "progress/stages/stage_types.h"

class DailyQuestData;

// One of today's quests in the save.
struct DailyQuestClaimStats {
    static void Describe(TypeInfo<DailyQuestClaimStats>& type);

    int questId = 0;  // 0 until the day has been drawn.
    bool isClaimed = false;
    bool hasBeenShown = false;  // Its completion has been announced.
};

// The daily quests' part of the save: today's five quests, and the counters that runs and menus raise for them.
// Reset replaces the counters, and with them their listeners.
class DailyQuestStats {
public:
    static constexpr int QUESTS_PER_DAY = 5;

    static void Describe(TypeInfo<DailyQuestStats>& type);

    // Most counters are to be raised only while this holds.
    static bool IsUnlocked();

    // Zeroes the counters for a new day. The flags and today's entries stay.
    void Reset();
    // Makes sure of five entries, and forgets the day if the game no longer has one of its quests.
    void Fix();

    void SetTodaysDailyQuest(const std::vector<Ref<DailyQuestData>>& quests);
    // The counter that measures a quest; null for a kind that has none and so never progresses.
    IntState* CounterOf(const DailyQuestData& quest);
    int ProgressOf(const DailyQuestData& quest);
    bool IsCompleted(int questId);
    // Marks the quest claimed, counts the claim for the main quests, and saves. The reward is the caller's to grant.
    void ClaimQuest(Ref<DailyQuestData> quest);

    // By position among today's five.
    bool HasAlreadyClaimed(int index) const { return _todaysDailyQuests.at(index).isClaimed; }
    bool HasBeenShown(int index) const { return _todaysDailyQuests.at(index).hasBeenShown; }
    void SetHasBeenShown(int index, bool shown) { _todaysDailyQuests.at(index).hasBeenShown = shown; }

    bool HasAnyNewCompletedQuest();
    // Completed and claimed.
    bool HasAllQuestsCompleted();

    void Animate() { _isAnimated = true; }
    void View() { _isViewed = true; }
    void Unview() { _isViewed = false; }

    // Whether the player has been hurt in the current run. Not saved.
    bool TookDamage() const { return _tookDamage; }
    void SetTookDamage(bool tookDamage) { _tookDamage = tookDamage; }

    bool IsAnimated() const { return _isAnimated; }
    bool IsViewed() const { return _isViewed; }
    IntState& CompletedPatrols() { return _completedPatrols; }
    IntState& CompletedHardPatrols() { return _completedHardPatrols; }
    IntState& CompletedStoryMissions() { return _completedStoryMissions; }
    IntState& GrebblesKilled() { return _grebblesKilled; }
    IntState& FendrelKilled() { return _fendrelKilled; }
    IntState& DailyElement() { return _dailyElement; }
    IntState& KilledWithElements() { return _killedWithElemnts; }
    IntState& OpenedChests() { return _openedChests; }
    IntState& BountyCollected() { return _bountyCollected; }
    IntState& MaterialsCollected() { return _materialsCollected; }
    IntState& UpgradedWeaponTrait() { return _upgradedWeaponTrait; }
    IntState& UpgradeQuorinRank() { return _upgradedQuorinRank; }
    IntState& CompletedMissionWithoutTakingDamage() { return _completedMissionWithoutTakingDamage; }
    IntState& DefeatedDailyBoss() { return _defeatedDailyBoss; }
    IntState& TotalPowerUpsCollected() { return _totalPowerUpsCollected; }
    IntState& MaxQuorinDungeonFloorReached() { return _maxQuorinDungeonFloorReached; }
    const std::string& DailyBossName() const { return _dailyBossName; }
    EArea ChestsArea() const { return _chestsArea; }
    const std::vector<DailyQuestClaimStats>& TodayDailyQuest() const { return _todaysDailyQuests; }
    void SetDailyBossName(std::string value) { _dailyBossName = std::move(value); }
    void SetChestsArea(EArea value) { _chestsArea = value; }

    WiredEventVoid OnQuestClaimed;

private:
    bool _isAnimated = false;  // The button's unlock animation has been shown.
    bool _isViewed = false;    // Since the last draw.
    IntState _completedPatrols;
    IntState _completedHardPatrols;
    IntState _completedStoryMissions;
    IntState _grebblesKilled;
    IntState _fendrelKilled;
    IntState _dailyElement;  // Not a count: the EElement drawn for the day.
    IntState _killedWithElemnts;
    IntState _openedChests;
    IntState _bountyCollected;
    IntState _materialsCollected;
    IntState _upgradedWeaponTrait;
    IntState _upgradedQuorinRank;
    IntState _completedMissionWithoutTakingDamage;  // 0 or 1.
    IntState _defeatedDailyBoss;
    IntState _totalPowerUpsCollected;
    IntState _maxQuorinDungeonFloorReached;
    std::string _dailyBossName;  // The name tag of the boss drawn for the day.
    EArea _chestsArea = EArea::planet;
    std::vector<DailyQuestClaimStats> _todaysDailyQuests = std::vector<DailyQuestClaimStats>(QUESTS_PER_DAY);
    bool _tookDamage = false;
};
