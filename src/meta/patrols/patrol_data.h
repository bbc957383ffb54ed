#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "progress/stages/stage_types.h"

class CharacterSheet;
class EnemySet;
class SceneObject;
class StageData;
class StaticLootElement;

// The mission behind a patrol offer: the stages whose rooms it borrows and the enemies it fills them with.
class PatrolData : public Asset {
public:
    static void Describe(TypeInfo<PatrolData>& type);

    int AllieganceLevelRequirement() const { return _allieganceLevelRequirement; }
    const std::vector<Ref<StageData>>& Stages() const { return _stages; }
    const std::vector<Ref<EnemySet>>& EnemySetOverrides() const { return _enemySetOverrides; }
    Ref<StaticLootElement> Loot() const { return _loot; }
    Ref<SceneObject> EndLevelChest() const { return _endLevelChest; }
    Vec2 SectionCount() const { return _sectionCount; }

    const std::vector<Ref<CharacterSheet>>& RandomEnemySet() const;

private:
    int _allieganceLevelRequirement = 1;  // A Velmar rank, counted from 0.
    std::vector<Ref<StageData>> _stages;  // The first also lends its name and elements.
    std::vector<Ref<EnemySet>> _enemySetOverrides;
    Ref<StaticLootElement> _loot;
    Ref<SceneObject> _endLevelChest;
    Vec2 _sectionCount = {0, 0};  // Drawn as a real number and truncated, so the top is hardly ever reached.
};

// One entry of the patrol catalogue: a mission and its reward. Saves know it by the asset's name.
class PatrolConfig : public Asset {
public:
    static void Describe(TypeInfo<PatrolConfig>& type);

    EArea Area() const { return _area; }
    int Difficulty() const { return _difficulty; }
    bool IsRepeatable() const { return _isRepeatable; }
    int Rarity() const { return _rarity; }
    Ref<PatrolData> Patrol() const { return _patrol; }
    Ref<StaticLootElement> GetReward() const { return _reward; }

private:
    EArea _area = EArea::planet;
    int _difficulty = 1;
    bool _isRepeatable = false;
    int _rarity = 0;  // 0 to 2.
    Ref<PatrolData> _patrol;
    Ref<StaticLootElement> _reward;
};
