#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "meta/quests/quest_types.h"
#include "progress/economy/economy_types.h"
#include "progress/economy/reward.h"
#include "progress/stages/stage_types.h"

// A long-term goal: a chain of steps of one kind, each with its own amount and reward.
class MainQuestData : public Asset {
public:
    static void Describe(TypeInfo<MainQuestData>& type);

    // The title of the quest's current step as the player reads it.
    static std::string GetLocalization(Ref<MainQuestData> quest);

    int Id() const { return _id; }
    EDailyQuestType QuestType() const { return _questType; }
    EArea StartsAppearingAtArea() const { return _startsAppearingAtArea; }
    int StartsAppearingAtLevel() const { return _startsAppearingAtLevel; }
    const std::string& LocalizationKey() const { return _localizationKey; }
    EGameMode Mode() const { return _mode; }
    int Difficulty() const { return _difficulty; }
    ERarity Rarity() const { return _rarity; }
    const std::string& RefreshableType() const { return _refreshableType; }
    ECurrencyType CurrencyType() const { return _currencyType; }
    int CharacterIndex() const { return _characterIndex; }

    int Count() const { return static_cast<int>(_amount.size()); }
    // Out of reach before the first step, and -1 after the last.
    int Amount(int step) const;
    Reward QuestReward(int step) const;
    const std::vector<Reward>& QuestRewards() const { return _questReward; }

    // Which of the settings apply.
    bool IsCompleteMissionsQuest() const { return _questType == EDailyQuestType::CompleteMission; }
    bool HasRarity() const;
    bool IsRefreshable() const { return _questType == EDailyQuestType::ResetRefreshables; }
    bool IsBuyItem() const { return _questType == EDailyQuestType::BuyItems; }
    bool IsUpgradeFriendship() const { return _questType == EDailyQuestType::UpgradeFriendship; }

private:
    int _id = 0;  // Saves know the quest by this number, which must not be 0.
    EDailyQuestType _questType = EDailyQuestType::CompleteMission;
    EArea _startsAppearingAtArea = EArea::planet;
    int _startsAppearingAtLevel = 0;  // Inside that area.
    std::string _localizationKey;
    std::vector<int> _amount;
    std::vector<Reward> _questReward;
    EGameMode _mode = EGameMode::story;
    int _difficulty = 0;
    ERarity _rarity = ERarity::common;
    std::string _refreshableType;
    ECurrencyType _currencyType = ECurrencyType::SoftCurrency;
    int _characterIndex = 0;
};

// Every main quest.
class MainQuestDataCollection : public Asset {
public:
    static void Describe(TypeInfo<MainQuestDataCollection>& type);

    const std::vector<Ref<MainQuestData>>& MainQuests() const { return _mainQuests; }

    // Empty for an unknown id.
    Ref<MainQuestData> GetQuestById(int id) const;

private:
    std::vector<Ref<MainQuestData>> _mainQuests;
};
