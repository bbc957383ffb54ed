#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/damage/element.h"
#include "engine/assets/asset.h"
#include "progress/stages/stage_types.h"

class PatrolConfig;
class PatrolData;
class QuorinDungeonData;
class SceneObject;
class StaticLootElement;

// The loot of a stage at one difficulty.
class StageLootConfig {
public:
    static void Describe(TypeInfo<StageLootConfig>& type);

    StageLootConfig() = default;
    StageLootConfig(Ref<StaticLootElement> staticLoot, Ref<StaticLootElement> endChestLoot)
        : _staticLoot(staticLoot), _endChestLoot(endChestLoot) {}

    Ref<StaticLootElement> StaticLoot() const { return _staticLoot; }
    Ref<StaticLootElement> EndChestLoot() const { return _endChestLoot; }

private:
    Ref<StaticLootElement> _staticLoot;  // Shared out among the enemies and chests.
    Ref<StaticLootElement> _endChestLoot;
};

// The section templates of one story or boss stage, in the order of play. They are an asset of their own so that
// listing the stages does not load every room of the game.
class StageSectionsData : public Asset {
public:
    static void Describe(TypeInfo<StageSectionsData>& type);

    const std::vector<Ref<SceneObject>>& Sections() const { return _sections; }
    void SetSections(std::vector<Ref<SceneObject>> value) { _sections = std::move(value); }

private:
    std::vector<Ref<SceneObject>> _sections;
};

// One run: a chain of sections, with its elements, its loot and the chest at its end. Story and boss stages are
// assets; the stage of a patrol or a Quorin dungeon is built when the player chooses it.
class StageData : public Asset {
public:
    static void Describe(TypeInfo<StageData>& type);

    // These build a stage, which lives until it is given to Destroy.
    // Called as its offer is; it has the look and loot of the patrol's first stage.
    static Ref<StageData> ForPatrol(const PatrolConfig& config, std::string nameTag);
    // Patrols and Quorin dungeons give their end chest every time; a story stage only when it is first won.
    bool AlwaysGivesEndChest() const;
    static Ref<StageData> ForQuorinDungeon(const QuorinDungeonData& dungeon);

    EGameMode GameMode() const { return _gameMode; }
    const std::string& StageNameTag() const { return _stageNameTag; }
    const std::string& StageDesriptionTag() const { return _stageDesriptionTag; }
    int EnemyLevel() const { return _enemyLevel; }
    int AllegianceLevelToUnlock() const { return _allegianceLevelToUnlock; }
    bool UnlockedFromStart() const { return _unlocked; }
    const std::vector<EElement>& StrongElements() const { return _strongElements; }
    const std::vector<EElement>& WeakElements() const { return _weakElements; }
    Ref<SceneObject> EndLevelChest() const { return _endLevelChest; }
    const std::vector<StageLootConfig>& StageLoots() const { return _stageLoots; }

    void SetStageNameTag(std::string value) { _stageNameTag = std::move(value); }
    void SetStageDesriptionTag(std::string value) { _stageDesriptionTag = std::move(value); }
    void SetAllegianceLevelToUnlock(int value) { _allegianceLevelToUnlock = value; }

    // At the difficulty in force, or at the highest one that has an entry.
    const StageLootConfig& GetLoot() const;
    Ref<StaticLootElement> StaticLoot() const { return GetLoot().StaticLoot(); }
    Ref<StaticLootElement> EndChestLoot() const { return GetLoot().EndChestLoot(); }

    // A patrol matches the player's own. -1 for any other stage that no area holds.
    int64_t EnemyPowerLevel();

    // Where the StageSectionsData of a story or boss stage lies; not the path of the stage itself.
    std::string ResourcePath() const;
    // The section templates of the run. They are loaded or drawn at the first call and kept until one of the two
    // calls below.
    const std::vector<Ref<SceneObject>>& GetLevelSections();
    void ResetLevelSections();
    void DisposeLevelSections();
    // Every section of every stage that the patrol borrows from.
    static std::vector<Ref<SceneObject>> CreateStageBag(const PatrolData& patrol);

private:
    EGameMode _gameMode = EGameMode::story;
    std::string _stageNameTag;
    std::string _stageDesriptionTag;
    int _enemyLevel = 0;               // Of a built stage: the player's rank at the time.
    int _allegianceLevelToUnlock = 0;  // A Velmar rank as the player sees it, counted from 1.
    bool _unlocked = false;
    std::vector<EElement> _strongElements;  // Weapons of these elements do well here.
    std::vector<EElement> _weakElements;
    Ref<SceneObject> _endLevelChest;
    std::vector<StageLootConfig> _stageLoots;  // By difficulty.

    std::optional<std::vector<Ref<SceneObject>>> _levelSections;
};

// Every story and boss stage. Saves record progress by position in this list, so its order must never change.
class StageDataCollection : public Asset {
public:
    static void Describe(TypeInfo<StageDataCollection>& type);

    const std::vector<Ref<StageData>>& StagesData() const { return _stagesData; }

    // Empty for an unknown tag.
    Ref<StageData> GetItem(std::string_view nameTag) const;

private:
    std::vector<Ref<StageData>> _stagesData;
};
