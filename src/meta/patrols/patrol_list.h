#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

class PatrolConfig;

// The offers of one rarity.
class PatrolRarity {
public:
    static void Describe(TypeInfo<PatrolRarity>& type);

    const std::vector<Ref<PatrolConfig>>& Configs() const { return _configs; }

    void AddPatrol(Ref<PatrolConfig> config) { _configs.push_back(config); }

private:
    std::vector<Ref<PatrolConfig>> _configs;
};

// The offers of one area.
class PatrolArea {
public:
    static constexpr int RARITY_COUNT = 3;

    static void Describe(TypeInfo<PatrolArea>& type);

    const std::vector<Ref<PatrolConfig>>& Repeatables() const { return _repeatables; }
    const std::vector<PatrolRarity>& Rarities() const { return _rarities; }

    // Files the offer among the repeatables or under its rarity.
    void AddPatrol(Ref<PatrolConfig> config);

private:
    std::vector<Ref<PatrolConfig>> _repeatables;
    std::vector<PatrolRarity> _rarities = std::vector<PatrolRarity>(RARITY_COUNT);
};

// The offers of one patrol difficulty, by area.
class PatrolListByDifficulty : public Asset {
public:
    static void Describe(TypeInfo<PatrolListByDifficulty>& type);

    const std::vector<PatrolArea>& Areas() const { return _areas; }
    void SetAreas(std::vector<PatrolArea> value) { _areas = std::move(value); }

private:
    std::vector<PatrolArea> _areas;
};

// The catalogue that patrol offers are drawn from, by patrol difficulty, area and rarity.
class PatrolList : public Asset {
public:
    static void Describe(TypeInfo<PatrolList>& type);

    static Ref<PatrolList> List();

    const std::vector<Ref<PatrolListByDifficulty>>& DifficultyList() const { return _difficultyList; }

    const std::vector<PatrolArea>& GetArea(int patrolDifficulty) const;
    // By asset name; empty when that difficulty has no such offer.
    Ref<PatrolConfig> FindPatrol(std::string_view name, int patrolDifficulty) const;

private:
    std::vector<Ref<PatrolListByDifficulty>> _difficultyList;
};
