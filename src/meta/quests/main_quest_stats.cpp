/*
 * Repairs the main quests' part of a loaded save and then answers how far each quest has come. Fix
 * has to run first: it binds each entry to its quest asset, which is what the lookups compare, and
 * gives the counter lists the lengths that CounterOf indexes. From there a quest's kind selects a
 * counter, the counter's value is held against the amount of a step, and ClaimQuest moves the
 * entry's index on. The index goes from -1, unopened, through the steps up to the quest's Count(),
 * where everything is claimed.
 */
#include "meta/quests/main_quest_stats.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "enemies/power_ups/power_up_data.h"
#include "engine/reflection/describe.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/quest_types.h"
#include "progress/economy/economy_types.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/save_fixer.h"
#include "progress/stages/stage_types.h"
#include "utils/collections/list_extensions.h"

REGISTER_TYPE(MainQuestClaimStats) {
    FIELD(questId);
    FIELD(index);
    FIELD(isClaimed);
    FIELD(hasBeenShown);
}

REGISTER_TYPE(QuorinDungeonBeatStatus) { FIELD(Areas); }

REGISTER_TYPE(MainQuestStats) {
    FIELD(_isViewed);
    FIELD(_completedPatrols);
    FIELD(_itemsBoughtWithBounty);
    FIELD(_itemsBoughtWithRunes);
    FIELD(_patrolsRefreshed);
    FIELD(_storesRefreshed);
    FIELD(_dailyQuestsCompleted);
    FIELD(_velmarRank);
    FIELD(_quorinsOwned);
    FIELD(_maxQuorinRank);
    FIELD(_totalPowerUpsCollected);
    FIELD(_weaponsOwned);
    FIELD(_maxWeaponTraitPoints);
    FIELD(_maxWeaponRank);
    FIELD(_friendshipLevel);
    FIELD(_stageProgression);
    FIELD(_totalQuorinDungeonsCompleted);
    FIELD(_quorinDungeonProgression);
    FIELD(_powerUpsCollected);
    FIELD(_mainQuestsClaimStats);
}

// With three steps, index 2 is the last one still to be claimed and index 3 is the finished state.
// An entry that is not bound to a quest counts as unfinished.
bool MainQuestClaimStats::isIndexMaxedOut() const { return mainQuestData && index >= mainQuestData->Count(); }

bool MainQuestStats::IsUnlocked() { return GlobalStatsManager::IsDailyQuestsEnabled(); }

void MainQuestStats::Fix(SaveReport* report) {
    FixClaims(report);
    FixCounters();
}

void MainQuestStats::FixClaims(SaveReport* report) {
    const auto say = [&](const std::string& line) {
        SaveFixer::SafeAppendToBuilder(report, "MainQuestStats::" + line);
    };
    // GetMainQuestClaimStats calls value() on this optional, which throws while it is empty, so a
    // save without the list gets an empty one before anything else looks at it.
    if (!_mainQuestsClaimStats) {
        say("_mainQuestsClaimStats was null");
        _mainQuestsClaimStats.emplace();
    }
    auto& entries = *_mainQuestsClaimStats;
    const MainQuestDataCollection& quests = *CollectionsCache::MainQuestCollection();

    // Runs backwards so that an erase shifts only entries already visited. The signed index lets
    // the loop end below 0 and skips an empty list.
    for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
        // A null entry is treated like one with id 0, and both are removed.
        const int id = entries[i] ? entries[i]->questId : 0;
        if (const auto quest = quests.GetQuestById(id); quest && id != 0) {
            entries[i]->mainQuestData = quest;
            // Anything below -1 becomes -1, the one value that Unlock recognises as unopened.
            entries[i]->index = std::max(entries[i]->index, -1);
            continue;
        }
        say(id == 0 ? fmt::format("Quest of index {} has index 0. Removing it", i)
                    : fmt::format("Quest of id {} doesn't exist anymore. Removing it", id));
        entries.erase(entries.begin() + i);
    }
    // Must follow the binding above, since GetStatAt compares quest references: an entry still
    // unbound would look missing and its quest would be added a second time.
    for (const Ref<MainQuestData>& quest : quests.MainQuests()) {
        if (GetStatAt(quest)) continue;
        say(fmt::format("Added quest of id {}.", quest->Id()));
        entries.push_back(std::make_shared<MainQuestClaimStats>(
            MainQuestClaimStats{.mainQuestData = quest, .questId = quest->Id(), .index = -1}));
    }
    // Reopens a finished quest that has since been given more steps. One claimed at index 3 of 3
    // is no longer maxed out when the asset has 5, so it loses its claimed mark and carries on at
    // step 3.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]->isClaimed || entries[i]->isIndexMaxedOut()) continue;
        say(fmt::format("claimStats[{}] has new quest steps", i));
        entries[i]->isClaimed = false;
    }
    std::ranges::stable_sort(entries, {}, &MainQuestClaimStats::questId);
}

// Resizing keeps the values that fit and adds default ones, so that saves with shorter lists can
// be indexed. Growing a vector may move its elements, so pointers obtained from CounterOf before
// this call must not be used after it.
void MainQuestStats::FixCounters() {
    _weaponsOwned.resize(WEAPONS_OWNED_COUNT);
    _maxWeaponRank.resize(MAX_WEAPON_RANK_COUNT);
    _maxWeaponTraitPoints.resize(MAX_WEAPON_TRAITS_COUNT);
    _friendshipLevel.resize(FRIENDSHIP_LEVEL_COUNT);
    _stageProgression.resize(STAGE_PROGRESSION_COUNT);
    _powerUpsCollected.resize(PowerUpDataCollection::Collection()->GetNumberOfPowerUps());

    // Every player starts at the first rank, and with a weapon.
    if (_velmarRank.Value() == 0) _velmarRank.SetValue(1);
    if (_weaponsOwned[0].Value() == 0) _weaponsOwned[0].SetValue(1);

    _totalQuorinDungeonsCompleted.resize(DUNGEON_DIFFICULTY_COUNT);
    _quorinDungeonProgression.resize(DUNGEON_DIFFICULTY_COUNT);
    for (int difficulty = 0; difficulty < DUNGEON_DIFFICULTY_COUNT; ++difficulty) {
        std::vector<BoolState>& beaten = _quorinDungeonProgression[difficulty].Areas;
        beaten.resize(DUNGEON_AREA_COUNT);
        // The total is derived from the area flags and overwrites whatever was saved: flags of
        // true, false, true, false give 2.
        const auto count = std::ranges::count_if(beaten, [](const BoolState& area) { return area.Value(); });
        _totalQuorinDungeonsCompleted[difficulty].SetValue(static_cast<int>(count));
    }
}

std::shared_ptr<MainQuestClaimStats> MainQuestStats::GetStatAt(Ref<MainQuestData> quest) const {
    return ListSearch::FirstWhere(GetMainQuestClaimStats(),
                                  [&](const MainQuestClaimStats& entry) { return entry.mainQuestData == quest; });
}

std::shared_ptr<MainQuestClaimStats> MainQuestStats::GetMainQuestClaimStatsByMainQuestData(
    Ref<MainQuestData> quest) const {
    return GetStatAt(quest);
}

// For callers that cannot go on without an entry: it throws where GetStatAt would return null. The
// entries are shared objects, so even this const method hands out one that can be changed.
MainQuestClaimStats& MainQuestStats::EntryOf(Ref<MainQuestData> quest) const {
    const auto entry = GetStatAt(quest);
    if (!entry) throw std::out_of_range("The save has no entry for the main quest " + quest->Name());
    return *entry;
}

// Only -1 is changed, so calling this again for an open quest leaves its step alone.
void MainQuestStats::Unlock(Ref<MainQuestData> quest) {
    if (const auto entry = GetStatAt(quest); entry && entry->index == -1) entry->index = 0;
}

// The pointer leads into the save itself, so listeners can be attached to it. Indices taken from
// the quest asset go through at() and throw when they are outside their list.
IntState* MainQuestStats::CounterOf(Ref<MainQuestData> quest) {
    const auto rarity = static_cast<size_t>(quest->Rarity());
    switch (quest->QuestType()) {
        case EDailyQuestType::CompleteMission:
            return quest->Mode() == EGameMode::patrols ? &_completedPatrols
                                                       : &_stageProgression.at(quest->Difficulty());
        case EDailyQuestType::UpgradeWeaponTrait: return &_maxWeaponTraitPoints.at(rarity);
        case EDailyQuestType::BuyItems:
            return quest->CurrencyType() == ECurrencyType::SoftCurrency ? &_itemsBoughtWithBounty
                                                                        : &_itemsBoughtWithRunes;
        case EDailyQuestType::CompleteDailyQuests: return &_dailyQuestsCompleted;
        case EDailyQuestType::CraftWeapons:
        case EDailyQuestType::OwnWeapons: return &_weaponsOwned.at(rarity);
        case EDailyQuestType::ReachVelmarRank: return &_velmarRank;
        case EDailyQuestType::ResetRefreshables:
            // Every refreshable type other than "patrols" is counted as a store.
            return quest->RefreshableType() == "patrols" ? &_patrolsRefreshed : &_storesRefreshed;
        case EDailyQuestType::UpgradeFriendship: return &_friendshipLevel.at(quest->CharacterIndex());
        case EDailyQuestType::UpgradeWeaponRank: return &_maxWeaponRank.at(rarity);
        case EDailyQuestType::UpgradeQuorinRank: return &_maxQuorinRank;
        // Step n counts the dungeons won at difficulty n. A finished quest stays with the last.
        case EDailyQuestType::CompleteQuorinDungeons:
            // An unopened quest at -1 reads difficulty 0, and index 3 with three difficulties
            // reads difficulty 2.
            return &ListExtensions::GetClamped(_totalQuorinDungeonsCompleted, std::max(EntryOf(quest).index, 0));
        case EDailyQuestType::GetPowerUps: return &_totalPowerUpsCollected;
        case EDailyQuestType::OwnQuorins: return &_quorinsOwned;
        default: return nullptr;
    }
}

// A kind without a counter gives -1, which stays below any amount of 0 or more.
int MainQuestStats::ProgressOf(Ref<MainQuestData> quest) {
    const IntState* counter = CounterOf(quest);
    return counter ? counter->Value() : -1;
}

// With amounts {5, 10} and progress 7, step 0 is completed and step 1 is not. A finished quest is
// answered before the comparison and counts as completed for every step from 0 up. Progress is
// read at the entry's current step, which matters for dungeon quests, whose counter changes with
// it.
bool MainQuestStats::IsCompleted(Ref<MainQuestData> quest, int step) {
    return step >= 0 && (EntryOf(quest).isIndexMaxedOut() || ProgressOf(quest) >= quest->Amount(step));
}

// Does not check that the step is completed; the caller has to. With three steps, a claim at index
// 2 moves it to 3 and sets isClaimed, and a further claim leaves the index there.
void MainQuestStats::ClaimQuest(Ref<MainQuestData> quest) {
    MainQuestClaimStats& entry = EntryOf(quest);
    if (!entry.isIndexMaxedOut()) ++entry.index;
    entry.isClaimed = entry.isIndexMaxedOut();
    GlobalStatsManager::SaveGame();
}

bool MainQuestStats::HasAlreadyClaimed(Ref<MainQuestData> quest) const { return EntryOf(quest).isClaimed; }

bool MainQuestStats::HasBeenShown(Ref<MainQuestData> quest) const { return EntryOf(quest).hasBeenShown; }

void MainQuestStats::SetHasBeenShown(Ref<MainQuestData> quest, bool shown) { EntryOf(quest).hasBeenShown = shown; }

// Unopened quests drop out because IsCompleted rejects a negative step.
bool MainQuestStats::HasAnyNewCompletedQuest() {
    return std::ranges::any_of(GetMainQuestClaimStats(), [&](const auto& entry) {
        return entry->mainQuestData && !entry->isClaimed && IsCompleted(entry->mainQuestData, entry->index);
    });
}

// One unbound or unclaimed entry is enough for false, while an empty list gives true.
bool MainQuestStats::HasAllQuestsCompleted() {
    return std::ranges::all_of(GetMainQuestClaimStats(), [&](const auto& entry) {
        return entry->mainQuestData && entry->isClaimed && IsCompleted(entry->mainQuestData, entry->index);
    });
}
