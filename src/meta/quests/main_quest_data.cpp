/*
 * Answers what a long-term quest asks for and pays at a given step, and writes the title the
 * player reads. The step comes from the index in the save's entry for the quest, which runs from
 * -1, not yet opened, to Count(), all steps claimed, so a lookup can meet either end.
 */
#include "meta/quests/main_quest_data.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/characters/character_types.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/stages/difficulty_data.h"
#include "utils/localization/rosetta_stone.h"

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

// With amounts {5, 10}, step 1 gives 10, step -1 the largest int and step 2 gives -1, which even a
// counter at 0 passes. Code that compares progress must therefore rule out a finished quest first.
int MainQuestData::Amount(int step) const {
    if (step < 0) return std::numeric_limits<int>::max();
    return step < Count() ? _amount[step] : -1;
}

// A negative step or an empty list is logged and yields a default reward; a step past the end of a
// filled list throws from at().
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

std::string MainQuestData::GetLocalization(Ref<MainQuestData> quest) {
    const std::string text = RosettaStone::GetText(quest->LocalizationKey());
    const auto entry = GlobalStatsManager::GetPlayerSave().GetMainQuestStats().GetStatAt(quest);
    const int step = entry ? entry->index : -1;
    const int amount = quest->Amount(step);
    const auto difficultyName = [](int difficulty) {
        return RosettaStone::GetText(DifficultyData::Instance()->GetDifficulty(difficulty).LocalizationKey());
    };
    const auto rarityName = [&] { return RosettaStone::GetText(EnumName(quest->Rarity())); };
    const bool hasSecond = text.find("{1}") != std::string::npos;
    switch (quest->QuestType()) {
        case EDailyQuestType::CompleteMission:
            // Patrol quests show the amount alone. Otherwise it is split by elevens: 25 gives 25 /
            // 11 + 1 = 3 and 25 - 22 = 3.
            if (quest->Mode() == EGameMode::patrols) break;
            // A stage by its area and its place there, as the map names it.
            return Format(text, amount / 11 + 1, (amount - (amount / 11) * 11) % 12, difficultyName(quest->Difficulty()));
        case EDailyQuestType::UpgradeWeaponTrait:
        case EDailyQuestType::UpgradeWeaponRank:
            // A text without a second placeholder gets the amount alone, so that this and not the
            // rarity fills {0}.
            if (!hasSecond) break;
            return Format(text, rarityName(), amount);
        case EDailyQuestType::CraftWeapons: return Format(text, rarityName(), amount);
        case EDailyQuestType::UpgradeFriendship:
            return Format(text,
                          RosettaStone::GetText("Character" + EnumName(static_cast<ECharacter>(quest->CharacterIndex())) +
                                                "Name"),
                          amount);
        // The step itself is the difficulty here, matching the counter that CounterOf picks.
        case EDailyQuestType::CompleteQuorinDungeons: return Format(text, difficultyName(step));
        default: break;
    }
    return Format(text, amount);
}
