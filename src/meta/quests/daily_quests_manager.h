#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "events/states/number_states.h"
#include "progress/refreshables/refreshables_configuration.h"

class DailyQuestData;
class QuestButton;
struct PublisherState;

// Draws the day's five quests when the daily refreshable comes due, watches their counters and slides in a notice when
// one is done. It lives on a root object of the menu with a canvas of its own, and is kept across scenes, so that a
// quest done in a run is announced there. Whenever a save comes into use, it takes up that save's day.
class DailyQuestsManager : public Component {
public:
    static void Describe(TypeInfo<DailyQuestsManager>& type);

    static Ref<DailyQuestsManager> Instance();

    // Throws today's quests away and draws five others.
    void SetUpDailyQuests();
    void UpdateScreen(const Refreshable& refreshable);

    // The counter in the save that measures a quest; null for a kind that nothing counts, which stays at 0.
    static IntState* GetDailyQuestDataStat(const DailyQuestData& quest);
    static int GetProgression(Ref<DailyQuestData> quest);
    // Of the quest whose id this is.
    static bool IsCompleted(int questId);

    // Queues the notice of today's quest at this index, once a day, when it is done.
    void CheckDailyQuestCompletionByIndex(int index);
    void ResetNotification();

    // Today's quests, then the candidates of the last draw.
    const std::vector<Ref<DailyQuestData>>& DailyQuests() const { return _dailyQuests; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Takes up the loaded save's day, or draws one if it has none.
    void SetUpDay();
    void TrackDailyQuestsStats();
    Routine ShowNotification(int index);
    Routine NotificationQueueController();
    void ChangeUser(const PublisherState& state);

    std::string RefreshableId;
    Refreshable _refreshable;
    std::vector<Ref<DailyQuestData>> _dailyQuests;
    std::vector<IntState*> _dailyQuestStats;  // Today's counters, in the save.
    Ref<QuestButton> _questNotification;
    std::vector<int> _queue;  // Indices of today's quests whose notices wait, first come first.
    bool _isStartingNotice = false;
    ConditionalEventsCollection _validator;
    ConditionalEventsCollection _tracking;  // The counters' listeners.
};
