#pragma once

#include <string>
#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "progress/stages/stage_types.h"

class CharacterSheet;
class EnemySet;
class SceneObject;
class StaticLootElement;

// A band of floors in a Quorin dungeon, and what they are drawn from.
class Tier {
public:
    static void Describe(TypeInfo<Tier>& type);

    int SectionCount() const { return _sectionCount; }
    int PowerUpSectionInterval() const { return _powerUpSectionInterval; }
    float SpikeMultiplier() const { return _spikeMultiplier; }
    const std::vector<Ref<SceneObject>>& Sections() const { return _sections; }
    const std::vector<Ref<SceneObject>>& PowerUpPickUps() const { return _powerUpPickUps; }
    const std::vector<Ref<EnemySet>>& EnemySets() const { return _enemySet; }

    Ref<SceneObject> GetRandomSection() const;
    // Empty in a tier without power-ups.
    Ref<SceneObject> GetRandomPowerUpPickUp() const;
    const std::vector<Ref<CharacterSheet>>& RandomEnemySet() const;

private:
    int _sectionCount = 0;
    int _powerUpSectionInterval = 0;  // Power-ups appear only when this is above 0.
    float _spikeMultiplier = 0;       // Added to the enemies' health factor on entering the tier.
    std::vector<Ref<SceneObject>> _sections;
    std::vector<Ref<SceneObject>> _powerUpPickUps;
    std::vector<Ref<EnemySet>> _enemySet;
};

// A Quorin dungeon: tiers of random floors, paid for with keys, with a Quorin at the bottom.
class QuorinDungeonData : public Asset {
public:
    static void Describe(TypeInfo<QuorinDungeonData>& type);

    const std::string& StageNameTag() const { return _stageNameTag; }
    const std::string& StageDescriptionTag() const { return _stageDescriptionTag; }
    float BaseDifficulty() const { return _baseDifficulty; }
    EArea StageArea() const { return _stageArea; }
    int AllieganceLevelRequirement() const { return _allieganceLevelRequirement; }
    const std::vector<Tier>& Tiers() const { return _tiers; }
    Ref<StaticLootElement> Loot() const { return _loot; }
    Ref<StaticLootElement> GetReward() const { return _reward; }
    Ref<SceneObject> EndLevelChest() const { return _endLevelChest; }
    const std::vector<EElement>& StrongElements() const { return _strongElements; }
    const std::vector<EElement>& WeakElements() const { return _weakElements; }
    int KeyCost() const { return _keyCost; }

    int Floors() const { return GetFloorsCount(); }
    int GetFloorsCount() const;
    // The index of the tier that holds the floor; the number of tiers for a floor past them all.
    int GetCurrentTier(int floorIndex) const;

private:
    std::string _stageNameTag;
    std::string _stageDescriptionTag;
    float _baseDifficulty = 0;  // Multiplies the enemies' health.
    EArea _stageArea = EArea::planet;
    int _allieganceLevelRequirement = 1;  // A Velmar rank, counted from 0.
    std::vector<Tier> _tiers;
    Ref<StaticLootElement> _loot;    // Of the floors. Its Quorin is shown as the prize.
    Ref<StaticLootElement> _reward;  // Of the last chest.
    Ref<SceneObject> _endLevelChest;
    std::vector<EElement> _strongElements;
    std::vector<EElement> _weakElements;
    int _keyCost = 0;
};
