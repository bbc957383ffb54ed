/*
 * Watches the save's lifetime counters and shows a notice when a main quest reaches the goal of
 * its current step. A counter's change leads to CheckMainQuestCompletion, which queues the quest's
 * id; a routine started in OnStart takes the ids one at a time and plays a copy of the notice
 * template. The entry's hasBeenShown flag keeps a goal from being queued twice, and goals already
 * met when a save is taken up or a quest opens are flagged without a notice. Installing another
 * save repeats the tracking, since the counters belong to the save.
 */
#include "meta/quests/main_quests_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "meta/quests/main_quest_data.h"
#include "meta/quests/main_quest_stats.h"
#include "meta/quests/quest_button.h"
#include "platform/sign_in/kvx_event_relay.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

namespace {

struct CurrentManager {
    Ref<MainQuestsManager> instance;
};

constexpr int StagesPerArea = 11;
constexpr float PauseBetweenNotices = 0.2f;

// Asks for the player save on each call, so that a save installed later is the one used.
MainQuestStats& Lifetime() { return GlobalStatsManager::GetPlayerSave().GetMainQuestStats(); }

}  // namespace

REGISTER_TYPE(MainQuestsManager) { FIELD(_questNotification); }

Ref<MainQuestsManager> MainQuestsManager::Instance() { return Static<CurrentManager>().instance; }

void MainQuestsManager::OnCreate() {
    // A second manager switches itself off and removes its object. OnDestroy clears the instance
    // only if it is its own, so the first one stays registered.
    if (Instance()) {
        SetEnabled(false);
        Destroy(Ref<SceneObject>(Owner()));
        return;
    }
    Static<CurrentManager>().instance = this;
}

void MainQuestsManager::OnStart() {
    Owner().KeepAcrossLoads();
    TrackMainQuestsStats();
    KvxEventRelay::Instance().OnUserStateChangeEventRegister().Register(
        Validated(_validator, Bind(this, &MainQuestsManager::ChangeUser)));
    GlobalStatsManager::OnSaveInstalled().Register(
        Validated(_validator, Bind(this, &MainQuestsManager::TrackMainQuestsStats)));
    ResetNotification();
    StartRoutine(NotificationQueueController());
}

void MainQuestsManager::OnDestroy() {
    _validator.Void();
    _tracking.Void();
    if (Instance() == this) Static<CurrentManager>().instance = {};
}

void MainQuestsManager::ChangeUser(const PublisherState&) {
    // Voided before the destruction is requested, so that a save installed in between is not taken
    // up by this object.
    _validator.Void();
    Destroy(Ref<SceneObject>(Owner()));
}

void MainQuestsManager::UnlockMainQuests() {
    const int next = GlobalStatsManager::GetNextLockedLevel(0);
    // Levels count from 1 here, hence the minus one: level 11 still falls in area 0 and level 12
    // in area 1.
    const int area = (next - 1) / StagesPerArea;
    const int stage = GlobalStatsManager::GetLevelIndexFromCurrentArea(area);
    for (const Ref<MainQuestData>& quest : GlobalStatsManager::AllMainQuests()) {
        const int opensIn = static_cast<int>(quest->StartsAppearingAtArea());
        // The level matters only inside the opening area. A quest set to area 1, level 5 stays
        // shut at area 1, stage 4, but opens at area 2, stage 0.
        if (area < opensIn || (area == opensIn && stage < quest->StartsAppearingAtLevel())) continue;
        Lifetime().Unlock(quest);
    }
    // A quest that opens on a goal reached already is there to be claimed, not announced.
    PassOverDoneQuests();
}

// Progress

IntState* MainQuestsManager::GetMainQuestDataStat(Ref<MainQuestData> quest) { return Lifetime().CounterOf(quest); }

int MainQuestsManager::GetProgression(Ref<MainQuestData> quest) {
    if (!quest) {
        Log::Error("Main Quest Data is null");
        return 0;
    }
    return Lifetime().ProgressOf(quest);
}

bool MainQuestsManager::IsCompleted(Ref<MainQuestData> quest, int step) { return Lifetime().IsCompleted(quest, step); }

void MainQuestsManager::TrackMainQuestsStats() {
    // The counters' listeners have a collection of their own, so they can be dropped here while
    // those for the user and the save stay. The queue goes too, as its notices belong to the
    // earlier tracking.
    _tracking.Void();
    _queue.clear();
    _mainQuestStats.clear();
    for (const Ref<MainQuestData>& quest : GlobalStatsManager::AllMainQuests()) {
        // A dungeon quest follows the difficulty of the step it is at now.
        IntState* counter = GetMainQuestDataStat(quest);
        // Null counters are kept as well, so that the list stays in step with AllMainQuests.
        _mainQuestStats.push_back(counter);
        if (counter)
            counter->OnChange().Register(
                Validated(_tracking, Bind(this, [this, quest] { CheckMainQuestCompletion(quest); })));
    }
    PassOverDoneQuests();
}

void MainQuestsManager::PassOverDoneQuests() {
    for (const Ref<MainQuestData>& quest : GlobalStatsManager::AllMainQuests()) {
        const auto entry = Lifetime().GetStatAt(quest);
        // A finished quest has to be skipped before the comparison, because its amount is -1 and
        // any progress would reach it.
        if (!entry || entry->hasBeenShown || entry->index < 0 || entry->isIndexMaxedOut()) continue;
        if (GetProgression(quest) >= quest->Amount(entry->index)) entry->hasBeenShown = true;
    }
}

void MainQuestsManager::CheckMainQuestCompletion(Ref<MainQuestData> quest) {
    if (!MainQuestStats::IsUnlocked()) return;
    const auto entry = Lifetime().GetStatAt(quest);
    // A quest claimed to its end, though never announced, has nothing left to announce.
    if (!entry || entry->hasBeenShown || entry->isIndexMaxedOut()) return;
    // An unopened quest needs no test of its own: its amount is the largest int.
    if (GetProgression(quest) < quest->Amount(entry->index)) return;
    if (std::ranges::find(_queue, quest->Id()) == _queue.end()) _queue.push_back(quest->Id());
    // Set on queuing and not on display, so that further changes of the counter meanwhile do not
    // announce the goal again.
    entry->hasBeenShown = true;
}

// Unlike the overload for one quest, this queues nothing: goals already met are only flagged.
void MainQuestsManager::CheckMainQuestCompletion() {
    if (MainQuestStats::IsUnlocked()) PassOverDoneQuests();
}

// Notices

void MainQuestsManager::ResetNotification() {
    RectTransform::Of(_questNotification->Owner())->SetAnchoredPosition({-30, 100});
    // The template itself stays invisible; ShowNotification plays copies of it.
    _questNotification->GetComponent<CanvasGroup>()->SetAlpha(0);
}

Routine MainQuestsManager::NotificationQueueController() {
    while (true) {
        // Waiting a frame hands control back; without it this endless loop would never let the
        // game go on.
        if (_queue.empty() || _isStartingNotice) {
            co_await NextFrame();
            continue;
        }
        const int id = _queue.front();
        _isStartingNotice = true;
        const RoutineHandle notice =
            StartRoutine(ShowNotification(GlobalStatsManager::AllMainQuestsCollection()->GetQuestById(id)));
        co_await notice;
        _isStartingNotice = false;
        // The id is searched for again because TrackMainQuestsStats may have cleared or refilled
        // the queue during the wait, so the front need not be this quest any more.
        if (const auto done = std::ranges::find(_queue, id); done != _queue.end()) _queue.erase(done);
    }
}

Routine MainQuestsManager::ShowNotification(Ref<MainQuestData> quest) {
    Lifetime().SetHasBeenShown(quest, true);
    while (QuestButton::IsNoticeShowing()) co_await NextFrame();
    _isStartingNotice = false;
    const Ref<QuestButton> notice = Instantiate(_questNotification, _questNotification->Owner().Parent());
    notice->SetQuest(quest, QuestType::Main, true);
    QuestButton::PlayNotice(notice);
    // The controller awaits this routine, so the pause also holds back the next id.
    co_await Seconds(PauseBetweenNotices);
}
