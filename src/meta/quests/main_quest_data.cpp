#include "meta/quests/main_quest_data.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/list_search.h"

REGISTER_TYPE(MainQuestData) {
    FIELD(_id);
    FIELD(_questType);
    FIELD(_startsAppearingAtArea);
    FIELD(_startsAppearingAtLevel);
    FIELD(_localizationKey);
    FIELD(_amount);
    FIELD(_questReward);
    FIELD(_mode);
    FIELD(_difficulty);
    FIELD(_rarity);
    FIELD(_refreshableType);
    FIELD(_currencyType);
    FIELD(_characterIndex);
}

REGISTER_TYPE(MainQuestDataCollection) { FIELD(_mainQuests); }

int MainQuestData::Amount(int step) const {
    if (step < 0) return std::numeric_limits<int>::max();
    return step < Count() ? _amount[step] : -1;
}

Reward MainQuestData::QuestReward(int step) const {
    if (step >= 0 && !_questReward.empty()) return _questReward.at(step);
    Log::Error("Quest Reward não tem nenhum reward settado no SO ");
    return {};
}

bool MainQuestData::HasRarity() const {
    return _questType == EDailyQuestType::CraftWeapons || _questType == EDailyQuestType::UpgradeWeaponTrait ||
           _questType == EDailyQuestType::UpgradeWeaponRank;
}

Ref<MainQuestData> MainQuestDataCollection::GetQuestById(int id) const {
    return ListSearch::FirstWhere(_mainQuests, [&](const MainQuestData& quest) { return quest.Id() == id; });
}
