#pragma once

#include "events/event_slot.h"
#include "meta/quests/quest_types.h"
#include "shell/ui/selection_button.h"

class NotificatioController;

// A tab of the quests screen, with a badge while one of its quests waits to be claimed.
class QuestSelectionButton : public SelectionButton {
public:
    static void Describe(TypeInfo<QuestSelectionButton>& type);

    void CheckQuestScreenNotification();
    IEventRegister<QuestType>& OnClickQuestType() { return _onClickQuestType; }
    QuestType GetQuestType() const { return _questType; }

protected:
    void OnEnable() override;
    void CallAction() override;

private:
    QuestType _questType = QuestType::Daily;
    Ref<NotificatioController> _notification;
    EventSlot<QuestType> _onClickQuestType;
};
