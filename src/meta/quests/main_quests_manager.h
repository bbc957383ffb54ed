#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "events/states/number_states.h"

class MainQuestData;
class QuestButton;
struct PublisherState;

// Opens the main quests as the player's progress reaches them, watches their lifetime counters and slides in a notice
// the first time one is done. Like the daily quests' manager, it lives on a root object of the menu with a canvas of
// its own, is kept across scenes, and takes up each save that comes into use.
class MainQuestsManager : public Component {
public:
    static void Describe(TypeInfo<MainQuestsManager>& type);

    static Ref<MainQuestsManager> Instance();

    // Opens every quest that the progress has reached. Nothing is saved.
    void UnlockMainQuests();

    // The counter in the save that measures the quest at its current step; null for a kind that nothing counts.
    static IntState* GetMainQuestDataStat(Ref<MainQuestData> quest);
    // -1 for a kind that nothing counts.
    static int GetProgression(Ref<MainQuestData> quest);
    static bool IsCompleted(Ref<MainQuestData> quest, int step);

    // Queue the notice of a quest that its counter has just made done, once in the life of the save. Nothing while the
    // quests are locked.
    void CheckMainQuestCompletion(Ref<MainQuestData> quest);
    // The quests that are already done as the quests open take the place of a notice: one done long ago is not news.
    void CheckMainQuestCompletion();
    void ResetNotification();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void TrackMainQuestsStats();
    // Every open quest that is done already counts as announced, so that no notice tells of it long after the fact.
    static void PassOverDoneQuests();
    Routine ShowNotification(Ref<MainQuestData> quest);
    Routine NotificationQueueController();
    void ChangeUser(const PublisherState& state);

    std::vector<IntState*> _mainQuestStats;  // By position in the collection.
    Ref<QuestButton> _questNotification;
    std::vector<int> _queue;  // Ids of the quests whose notices wait, first come first.
    bool _isStartingNotice = false;
    ConditionalEventsCollection _validator;
    ConditionalEventsCollection _tracking;
};
