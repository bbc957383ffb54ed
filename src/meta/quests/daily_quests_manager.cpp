/*
 * Draws the day's five quests, watches their counters and announces each quest as it is completed.
 * SetUpDay restores the day from the save or, if an entry is blank, has SetUpDailyQuests draw a
 * new one; both end in TrackDailyQuestsStats, which listens to the counters. A counter that
 * reaches its goal puts the quest's position in _queue, and a routine that runs for as long as the
 * manager takes positions from there and shows the notices. The first five of _dailyQuests must
 * match today's entries in the save in order, because positions are used for both.
 */
#include "meta/quests/daily_quests_manager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/damage/element.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflection/describe.h"
#include "engine/system/date_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/patrols/patrol_data.h"
#include "meta/quests/quest_button.h"
#include "platform/sign_in/kvx_event_relay.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/player_save.h"

namespace {

struct CurrentManager {
    Ref<DailyQuestsManager> instance;
};

// ProgressArea divides by this after taking 1 away: a next locked level of 11 gives 10 / 11 = area
// 0, and 12 gives 11 / 11 = area 1.
constexpr int StagesPerArea = 11;
constexpr float PauseBetweenNotices = 0.2f;

// Asks for the save at each call instead of keeping a reference, since another save can be
// installed while the manager lives.
DailyQuestStats& Day() { return GlobalStatsManager::GetPlayerSave().GetDailyQuestStats(); }

// The area that the player's progress has reached, counted from 0.
int ProgressArea() { return (GlobalStatsManager::GetNextLockedLevel(0) - 1) / StagesPerArea; }

// Side missions of areas that are open, whose rank the player has reached.
template <class Mission>
bool AnyOpen(const std::vector<Ref<Mission>>& byArea) {
    for (size_t area = 0; area < byArea.size(); ++area) {
        const auto& mission = byArea[area];
        // The position in the list is the area number. An empty place is skipped before its rank
        // requirement is read.
        if (mission && GlobalStatsManager::IsAreaUnlocked(static_cast<int>(area)) &&
            GlobalStatsManager::VelmarRank() >= mission->AllieganceLevelRequirement())
            return true;
    }
    return false;
}

// A day offers only what the player can do today: a quest of patrols once one is open, of Quorins once one is owned.
bool CanBeDoneNow(const DailyQuestData& quest) {
    const auto collections = GlobalStatsManager::GetGlobalCollections();
    switch (quest.QuestType()) {
        case EDailyQuestType::CompleteMission:
            if (quest.IsBoss()) return GlobalStatsManager::GetNextLockedLevel(0) >= StagesPerArea;  // A boss reached.
            // Without the collections no patrol can be checked, so such a quest is left out of the
            // draw.
            if (quest.Mode() == EGameMode::patrols) return collections && AnyOpen(collections->PatrolDatas());
            return true;
        case EDailyQuestType::UpgradeQuorinRank:
            // A Quorin that is fully upgraded has no rank left to gain, so owning only such ones
            // rules the quest out.
            return std::ranges::any_of(GlobalStatsManager::GetPlayerSave().RuntimeQuorins(), [](const auto& quorin) {
                return quorin && quorin->IsUnlocked() && !quorin->FullyUpgraded();
            });
        case EDailyQuestType::CompleteQuorinDungeons:
        case EDailyQuestType::ReachQuorinDungeonFloor: return collections && AnyOpen(collections->QuorinDungeonDatas());
        default: return true;
    }
}

}  // namespace

REGISTER_TYPE(DailyQuestsManager) {
    FIELD(RefreshableId);
    FIELD(_questNotification);
}

Ref<DailyQuestsManager> DailyQuestsManager::Instance() { return Static<CurrentManager>().instance; }

void DailyQuestsManager::OnCreate() {
    if (Instance()) {
        // The menu was loaded again; the first manager goes on.
        SetEnabled(false);
        Destroy(Ref<SceneObject>(Owner()));
        return;
    }
    // Set only by the first manager; a later one returns above and leaves this reference alone.
    Static<CurrentManager>().instance = this;
}

void DailyQuestsManager::OnStart() {
    Owner().KeepAcrossLoads();
    // Needed before the refresh callback is registered, because UpdateScreen compares ids with it.
    _refreshable = RefreshablesConfiguration::Instance()->Get(RefreshableId);
    SetUpDay();
    KvxEventRelay::Instance().OnUserStateChangeEventRegister().Register(
        Validated(_validator, Bind(this, &DailyQuestsManager::ChangeUser)));
    // An installed save brings its own entries and counters, so the day is read again and the
    // listeners move to the new counters.
    GlobalStatsManager::OnSaveInstalled().Register(Validated(_validator, Bind(this, &DailyQuestsManager::SetUpDay)));
    ResetNotification();
    StartRoutine(NotificationQueueController());
    RefreshablesService::Instance()->RegisterToRefresh(_validator, Bind(this, &DailyQuestsManager::UpdateScreen));
}

void DailyQuestsManager::OnDestroy() {
    // _validator guards the subscriptions made in OnStart, and _tracking those on the counters.
    // They are separate so that a new day can drop the counter listeners alone.
    _validator.Void();
    _tracking.Void();
    // The test keeps the end of a duplicate manager from clearing the reference to the one still
    // at work.
    if (Instance() == this) Static<CurrentManager>().instance = {};
}

void DailyQuestsManager::ChangeUser(const PublisherState&) {
    _validator.Void();
    Destroy(Ref<SceneObject>(Owner()));
}

// The day

void DailyQuestsManager::SetUpDay() {
    const auto& today = Day().TodayDailyQuest();
    // One blank entry is enough to draw all five again; the quests that were still valid are not
    // kept.
    if (std::ranges::any_of(today, [](const DailyQuestClaimStats& entry) { return entry.questId == 0; })) {
        SetUpDailyQuests();
        return;
    }
    const auto& quests = CollectionsCache::DailyQuestCollection()->DailyQuests();
    _dailyQuests.clear();
    // Ids are positions plus 1, so a saved id of 3 picks the quest at index 2. The saved order is
    // kept, as the shown marks go by position.
    for (const DailyQuestClaimStats& entry : today) _dailyQuests.push_back(quests.at(entry.questId - 1));
    TrackDailyQuestsStats();
}

void DailyQuestsManager::SetUpDailyQuests() {
    DailyQuestStats& day = Day();
    // Must come before tracking starts: Reset replaces the counters, and listeners registered
    // earlier would go with them.
    day.Reset();
    const int area = ProgressArea();

    // Yesterday's quests stay among the candidates, unless they cannot be done.
    for (const Ref<DailyQuestData>& quest : CollectionsCache::DailyQuestCollection()->DailyQuests()) {
        // At area 1, a quest that starts at area 2 is passed over. The search keeps a quest left
        // from the day before from being listed twice, which would let it be drawn twice.
        if (static_cast<int>(quest->StartsAppearingAtArea()) <= area && std::ranges::find(_dailyQuests, quest) == _dailyQuests.end())
            _dailyQuests.push_back(quest);
    }
    std::erase_if(_dailyQuests, [](const Ref<DailyQuestData>& quest) { return !quest || !CanBeDoneNow(*quest); });
    RandomGenerator random(static_cast<uint64_t>(DateTime::Now().Ticks()));
    // Shuffles from the end: each place swaps with a random one at or before it. Taking the first
    // five afterwards gives a draw without repeats.
    for (int last = static_cast<int>(_dailyQuests.size()) - 1; last > 0; --last)
        std::swap(_dailyQuests[last], _dailyQuests[random.Range(0, last + 1)]);

    // Checked before the range below is formed, since stepping five places into a shorter list
    // would run past its end.
    if (_dailyQuests.size() < DailyQuestStats::QUESTS_PER_DAY)
        throw std::out_of_range("Too few daily quests open at this area to fill a day");
    const std::vector<Ref<DailyQuestData>> todays(_dailyQuests.begin(),
                                                  _dailyQuests.begin() + DailyQuestStats::QUESTS_PER_DAY);
    day.SetTodaysDailyQuest(todays);

    // What the day's boss, element and chests are. Of two quests that draw the same, the later wins.
    for (const Ref<DailyQuestData>& quest : todays) {
        if (quest->IsCompleteMissionsQuest() && quest->IsBoss()) {
            // The save holds the boss's name tag, which GetLocalization later uses as the text key
            // for the title.
            day.SetDailyBossName(quest->GetBoss(Random::Range(0, area))->NameTag());
        } else if (quest->IsKillEnemiesQuest() && quest->RequirementElement()) {
            std::vector<EElement> elements;
            const auto& byArea = quest->ElementsByArea();
            // Gathers the elements of every area up to the player's, as far as the quest lists
            // them: at area 2 with two lists, areas 0 and 1 are used. An element listed for both
            // is in the pool twice and so is likelier to be drawn.
            for (int i = 0; i <= std::min(area, static_cast<int>(byArea.size()) - 1); ++i)
                elements.insert(elements.end(), byArea[i].Elements().begin(), byArea[i].Elements().end());
            const int drawn = Random::Range(0, static_cast<int>(elements.size()));
            day.DailyElement().SetValue(static_cast<int>(elements.at(drawn)));
        } else if (quest->QuestType() == EDailyQuestType::OpenChests) {
            day.SetChestsArea(static_cast<EArea>(Random::Range(0, area)));
        }
    }
    // Comes last, when the counters are new and the day's element is set, so that none of this
    // setup reaches the listeners.
    TrackDailyQuestsStats();
}

void DailyQuestsManager::UpdateScreen(const Refreshable& refreshable) {
    // The callback hears of other refreshables too. For its own it draws at once, without looking
    // at whether the saved entries are still filled.
    if (refreshable.Id == _refreshable.Id) SetUpDailyQuests();
}

// Progress

IntState* DailyQuestsManager::GetDailyQuestDataStat(const DailyQuestData& quest) { return Day().CounterOf(quest); }

int DailyQuestsManager::GetProgression(Ref<DailyQuestData> quest) {
    if (!quest) {
        Log::Error("Daily Quest Data is null");
        return 0;
    }
    return Day().ProgressOf(*quest);
}

bool DailyQuestsManager::IsCompleted(int questId) { return Day().IsCompleted(questId); }

void DailyQuestsManager::TrackDailyQuestsStats() {
    // A notice still waiting belongs to the day that has gone.
    _tracking.Void();
    _queue.clear();
    _dailyQuestStats.clear();
    for (int i = 0; i < DailyQuestStats::QUESTS_PER_DAY; ++i) {
        IntState* counter = GetDailyQuestDataStat(*_dailyQuests.at(i));
        // A kind without a counter still takes its place as null, which keeps this list in step
        // with the day's positions.
        _dailyQuestStats.push_back(counter);
        if (counter)
            counter->OnChange().Register(
                Validated(_tracking, Bind(this, [this, i] { CheckDailyQuestCompletionByIndex(i); })));
    }
}

void DailyQuestsManager::CheckDailyQuestCompletionByIndex(int index) {
    const Ref<DailyQuestData> quest = _dailyQuests.at(index);
    DailyQuestStats& day = Day();
    // For an amount of 5, counts 1 to 4 end here, 5 goes on to the queue, and 6 ends here again
    // because the quest is already marked as shown.
    if (GetProgression(quest) < quest->Amount() || day.HasBeenShown(index)) return;
    if (std::ranges::find(_queue, index) == _queue.end()) _queue.push_back(index);
    // In the save, so that a counter that falls and rises again announces nothing more today.
    day.SetHasBeenShown(index, true);
}

// Notices

void DailyQuestsManager::ResetNotification() {
    RectTransform::Of(_questNotification->Owner())->SetAnchoredPosition({-30, 100});
    // This object is the template that ShowNotification copies, so it is kept invisible itself.
    _questNotification->GetComponent<CanvasGroup>()->SetAlpha(0);
}

Routine DailyQuestsManager::NotificationQueueController() {
    while (true) {
        if (_queue.empty() || _isStartingNotice) {
            co_await NextFrame();
            continue;
        }
        // The position stays in the queue while its notice is being shown and is taken out only
        // afterwards.
        const int index = _queue.front();
        _isStartingNotice = true;
        const RoutineHandle notice = StartRoutine(ShowNotification(index));
        co_await notice;
        // A notice that failed has still begun.
        _isStartingNotice = false;
        // Looked up again instead of removing the front, because a new day may have emptied the
        // queue during the wait.
        if (const auto done = std::ranges::find(_queue, index); done != _queue.end()) _queue.erase(done);
    }
}

Routine DailyQuestsManager::ShowNotification(int index) {
    // One at a time, whichever quests they announce: a second one would slide in over the first and hide it.
    while (QuestButton::IsNoticeShowing()) co_await NextFrame();
    _isStartingNotice = false;
    const Ref<QuestButton> notice = Instantiate(_questNotification, _questNotification->Owner().Parent());
    // The quest is looked up by position only now, after the wait for any earlier notice.
    notice->SetQuest(_dailyQuests.at(index), QuestType::Daily, true);
    QuestButton::PlayNotice(notice);
    // The controller moves on after this short pause, and the next notice then waits at the top of
    // this routine until the current one has gone.
    co_await Seconds(PauseBetweenNotices);
}
