#include "meta/quests/daily_quest_data.h"

#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(DailyQuestData) {
    FIELD(_questId);
    FIELD(_questType);
    FIELD(_startsAppearingAtArea);
    FIELD(_localizationKey);
    FIELD(_amount);
    FIELD(_questReward);
    FIELD(_mode);
    FIELD(_isHardMode);
    FIELD(_bosses);
    FIELD(_enemyType);
    FIELD(_requireElement);
    FIELD(_elementsByArea);
}

REGISTER_TYPE(DailyQuestDataCollection) { FIELD(_dailyQuests); }

Ref<DailyQuestData> DailyQuestDataCollection::GetQuestById(int id) const {
    return ListSearch::FirstWhere(_dailyQuests, [&](const DailyQuestData& quest) { return quest.QuestId() == id; });
}
