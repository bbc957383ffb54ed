#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "meta/quests/quest_types.h"
#include "progress/economy/reward.h"
#include "progress/stages/area_records.h"
#include "progress/stages/stage_types.h"

class CharacterSheet;

// A small goal that may be drawn as one of a day's five.
class DailyQuestData : public Asset {
public:
    static void Describe(TypeInfo<DailyQuestData>& type);

    // The title as the player reads it, with the goal and the day's element, boss or area put in.
    static std::string GetLocalization(const DailyQuestData& quest);

    int QuestId() const { return _questId; }
    EDailyQuestType QuestType() const { return _questType; }
    EArea StartsAppearingAtArea() const { return _startsAppearingAtArea; }
    const std::string& LocalizationKey() const { return _localizationKey; }
    int Amount() const { return _amount; }
    const Reward& QuestReward() const { return _questReward; }
    EGameMode Mode() const { return _mode; }
    bool IsHardMode() const { return _isHardMode; }
    EnemyType GetEnemyType() const { return _enemyType; }
    bool RequirementElement() const { return _requireElement; }
    const std::vector<AreaElements>& ElementsByArea() const { return _elementsByArea; }

    Ref<CharacterSheet> GetBoss(int areaIndex) const { return _bosses.at(areaIndex); }
    const std::vector<Ref<CharacterSheet>>& Bosses() const { return _bosses; }
    bool IsCompleteMissionsQuest() const { return _questType == EDailyQuestType::CompleteMission; }
    bool IsKillEnemiesQuest() const { return _questType == EDailyQuestType::KillEnemies; }
    bool IsBoss() const { return _mode == EGameMode::boss; }

private:
    int _questId = 0;  // Its position in the collection + 1.
    EDailyQuestType _questType = EDailyQuestType::CompleteMission;
    EArea _startsAppearingAtArea = EArea::planet;
    std::string _localizationKey;
    int _amount = 0;
    Reward _questReward;
    EGameMode _mode = EGameMode::story;        // Which missions count.
    bool _isHardMode = false;                  // Only hard patrols count.
    std::vector<Ref<CharacterSheet>> _bosses;  // By area.
    EnemyType _enemyType = EnemyType::Any;
    bool _requireElement = false;
    std::vector<AreaElements> _elementsByArea;
};

// Every daily quest.
class DailyQuestDataCollection : public Asset {
public:
    static void Describe(TypeInfo<DailyQuestDataCollection>& type);

    const std::vector<Ref<DailyQuestData>>& DailyQuests() const { return _dailyQuests; }

    // Empty for an unknown id.
    Ref<DailyQuestData> GetQuestById(int id) const;

private:
    std::vector<Ref<DailyQuestData>> _dailyQuests;
};
