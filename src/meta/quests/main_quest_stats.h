#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "events/states/bool_state.h"
#include "events/states/number_states.h"

class MainQuestData;
class SaveReport;

// How far the player has come in one main quest.
struct MainQuestClaimStats {
    static void Describe(TypeInfo<MainQuestClaimStats>& type);

    // Whether every step has been claimed.
    bool isIndexMaxedOut() const;

    Ref<MainQuestData> mainQuestData;  // Not saved: the repair binds it.
    int questId = 0;
    int index = 0;              // The current step; -1 before the quest has opened.
    bool isClaimed = false;     // The last step too.
    bool hasBeenShown = false;  // A completion has been announced.
};

// Whose Quorin dungeons have been beaten at one difficulty.
struct QuorinDungeonBeatStatus {
    static void Describe(TypeInfo<QuorinDungeonBeatStatus>& type);

    std::vector<BoolState> Areas;
};

// The main quests' part of the save: the lifetime counters that runs and menus raise, and the step that each quest
// is at. The lists are only of the right length after Fix.
class MainQuestStats {
public:
    static constexpr int WEAPONS_OWNED_COUNT = 4;
    static constexpr int MAX_WEAPON_RANK_COUNT = 4;
    static constexpr int MAX_WEAPON_TRAITS_COUNT = 4;
    static constexpr int FRIENDSHIP_LEVEL_COUNT = 6;
    static constexpr int STAGE_PROGRESSION_COUNT = 4;
    static constexpr int DUNGEON_DIFFICULTY_COUNT = 3;
    static constexpr int DUNGEON_AREA_COUNT = 4;

    static void Describe(TypeInfo<MainQuestStats>& type);

    static bool IsUnlocked();

    // Binds the entries to the game's quests, adding and removing as needed, and sizes the lists.
    void Fix(SaveReport* report);

    // Null for a quest without an entry.
    std::shared_ptr<MainQuestClaimStats> GetStatAt(Ref<MainQuestData> quest) const;
    std::shared_ptr<MainQuestClaimStats> GetMainQuestClaimStatsByMainQuestData(Ref<MainQuestData> quest) const;
    const std::vector<std::shared_ptr<MainQuestClaimStats>>& GetMainQuestClaimStats() const {
        return _mainQuestsClaimStats.value();
    }

    // Opens the quest at its first step, if it has not opened yet.
    void Unlock(Ref<MainQuestData> quest);
    // The counter that measures a quest at its current step; null for a kind that has none and so never completes.
    IntState* CounterOf(Ref<MainQuestData> quest);
    int ProgressOf(Ref<MainQuestData> quest);
    bool IsCompleted(Ref<MainQuestData> quest, int step);
    // Moves on to the next step and saves. The reward is the caller's to grant.
    void ClaimQuest(Ref<MainQuestData> quest);

    bool HasAlreadyClaimed(Ref<MainQuestData> quest) const;
    bool HasBeenShown(Ref<MainQuestData> quest) const;
    void SetHasBeenShown(Ref<MainQuestData> quest, bool shown);
    bool HasAnyNewCompletedQuest();
    // Completed and claimed.
    bool HasAllQuestsCompleted();

    void View() { _isViewed = true; }
    void Unview() { _isViewed = false; }

    bool IsViewed() const { return _isViewed; }
    IntState& CompletedPatrols() { return _completedPatrols; }
    IntState& ItemsBoughtWithBounty() { return _itemsBoughtWithBounty; }
    IntState& ItemsBoughtWithRunes() { return _itemsBoughtWithRunes; }
    IntState& PatrolsRefreshed() { return _patrolsRefreshed; }
    IntState& StoresRefreshed() { return _storesRefreshed; }
    IntState& DailyQuestsCompleted() { return _dailyQuestsCompleted; }
    IntState& VelmarRank() { return _velmarRank; }
    IntState& QuorinsOwned() { return _quorinsOwned; }
    IntState& MaxQuorinRank() { return _maxQuorinRank; }
    IntState& TotalPowerUpsCollected() { return _totalPowerUpsCollected; }
    std::vector<IntState>& WeaponsOwned() { return _weaponsOwned; }
    std::vector<IntState>& MaxWeaponTraitPoints() { return _maxWeaponTraitPoints; }
    std::vector<IntState>& MaxWeaponRank() { return _maxWeaponRank; }
    std::vector<IntState>& FriendshipLevel() { return _friendshipLevel; }
    std::vector<IntState>& StageProgression() { return _stageProgression; }
    std::vector<IntState>& TotalQuorinDungeonsCompleted() { return _totalQuorinDungeonsCompleted; }
    std::vector<QuorinDungeonBeatStatus>& QuorinDungeonProgression() { return _quorinDungeonProgression; }
    std::vector<BoolState>& PowerUpsCollected() { return _powerUpsCollected; }

private:
    MainQuestClaimStats& EntryOf(Ref<MainQuestData> quest) const;
    void FixClaims(SaveReport* report);
    void FixCounters();

    bool _isViewed = false;
    IntState _completedPatrols;
    IntState _itemsBoughtWithBounty;
    IntState _itemsBoughtWithRunes;
    IntState _patrolsRefreshed;
    IntState _storesRefreshed;
    IntState _dailyQuestsCompleted;
    IntState _velmarRank;  // As the player sees it, counted from 1.
    IntState _quorinsOwned;
    IntState _maxQuorinRank;
    IntState _totalPowerUpsCollected;
    // By rarity. The entry of `common` covers all weapons.
    std::vector<IntState> _weaponsOwned;
    std::vector<IntState> _maxWeaponTraitPoints;
    std::vector<IntState> _maxWeaponRank;
    std::vector<IntState> _friendshipLevel;  // By character.
    // By difficulty.
    std::vector<IntState> _stageProgression;
    std::vector<IntState> _totalQuorinDungeonsCompleted;
    std::vector<QuorinDungeonBeatStatus> _quorinDungeonProgression;
    std::vector<BoolState> _powerUpsCollected;                                               // By power-up id.
    std::optional<std::vector<std::shared_ptr<MainQuestClaimStats>>> _mainQuestsClaimStats;  // Sorted by quest id.
};
