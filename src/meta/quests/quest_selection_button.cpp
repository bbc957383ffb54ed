/*
 * Ties a selection button to one quest type: a press first does the base class's work and then
 * passes the type to OnClickQuestType, and the badge is brought up to date on each enabling or
 * when asked from outside.
 */
#include "meta/quests/quest_selection_button.h"

#include "engine/reflection/describe.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quests/daily_quest_stats.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(QuestSelectionButton) {
    BASE(SelectionButton);
    FIELD(_questType);
    FIELD(_notification);
}

void QuestSelectionButton::OnEnable() {
    SelectionButton::OnEnable();
    CheckQuestScreenNotification();
}

void QuestSelectionButton::CallAction() {
    SelectionButton::CallAction();
    _onClickQuestType.Trigger(_questType);
}

void QuestSelectionButton::CheckQuestScreenNotification() {
    // A tab without a badge is allowed and has nothing to update.
    if (!_notification) return;
    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    const bool hasNews = _questType == QuestType::Main ? save.GetMainQuestStats().HasAnyNewCompletedQuest()
                                                       : save.GetDailyQuestStats().HasAnyNewCompletedQuest();
    hasNews ? _notification->TurnOn(false, false) : _notification->TurnOff(false);
}
