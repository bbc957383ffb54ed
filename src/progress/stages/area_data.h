#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "progress/stages/stage_types.h"

class Sprite;
class StageData;

// A stage's place in an area, with the strength of its enemies.
class StageConfig {
public:
    static void Describe(TypeInfo<StageConfig>& type);

    StageConfig() = default;
    StageConfig(Ref<StageData> stage, int powerLevel) : _stage(stage), _powerLevels{powerLevel} {}

    Ref<StageData> Stage() const { return _stage; }
    const std::vector<int>& PowerLevels() const { return _powerLevels; }

    // At the difficulty in force.
    int EnemyLevel() const;

private:
    Ref<StageData> _stage;
    std::vector<int> _powerLevels;  // By difficulty: the Velmar rank, counted from 1, that is an even match.
};

// One world of the map: a chain of stages, and the look and names of its patrols.
class AreaData : public Asset {
public:
    static void Describe(TypeInfo<AreaData>& type);

    int AreaID() const { return _areaID; }
    const std::string& AreaNameTag() const { return _areaNameTag; }
    const std::string& AreaDesriptionTag() const { return _areaDesriptionTag; }
    const std::string& PatrolAreaName() const { return _patrolAreaName; }
    Color PatrolBgColor() const { return _patrolBgColor; }
    Ref<Sprite> PatrolBorder() const { return _patrolBorder; }
    int NumPrefixesNormal() const { return _numPrefixesNormal; }
    int NumPrefixesHard() const { return _numPrefixesHard; }
    int NumSuffixes() const { return _numSuffixes; }
    bool StartUnlocked() const { return _startUnlocked; }
    const std::vector<StageConfig>& StageConfigs() const { return _stageConfigs; }

    EArea Area() const { return static_cast<EArea>(_areaID - 1); }
    bool IsFirstStage(Ref<StageData> stage) const;
    bool IsLastStage(Ref<StageData> stage) const;
    const StageConfig& GetStage(int index) const { return _stageConfigs.at(index); }
    // Null when the stage is not in this area.
    const StageConfig* GetStage(Ref<StageData> stage) const;

private:
    int _areaID = 0;  // Counted from 1.
    std::string _areaNameTag;
    std::string _areaDesriptionTag;
    std::string _patrolAreaName;  // The part of the text codes of patrol names that stands for this area.
    Color _patrolBgColor;
    Ref<Sprite> _patrolBorder;
    int _numPrefixesNormal = 0;
    int _numPrefixesHard = 0;
    int _numSuffixes = 0;
    bool _startUnlocked = false;
    std::vector<StageConfig> _stageConfigs;  // In the order of the map.
};

// The areas, in the order of EArea. A look-up that misses gives an empty reference.
class AreaDataCollection : public Asset {
public:
    static void Describe(TypeInfo<AreaDataCollection>& type);

    const std::vector<Ref<AreaData>>& AreasData() const { return _areasData; }

    Ref<AreaData> GetItem(EArea area) const;
    Ref<AreaData> GetItem(int id) const;
    Ref<AreaData> GetItem(std::string_view nameTag) const;

private:
    std::vector<Ref<AreaData>> _areasData;
};

// Orders areas by their id: -1, 0 or 1.
struct AreaDataComparer {
    static int Compare(const AreaData& x, const AreaData& y);
};
