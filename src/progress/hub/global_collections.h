#pragma once

#include <vector>

#include "engine/assets/asset.h"

class PatrolData;
class QuorinDungeonData;

// The side missions of the areas.
class GlobalCollections : public Asset {
public:
    static void Describe(TypeInfo<GlobalCollections>& type);

    const std::vector<Ref<PatrolData>>& PatrolDatas() const { return _patrolDatas; }
    const std::vector<Ref<QuorinDungeonData>>& QuorinDungeonDatas() const { return _quorinDungeonDatas; }

private:
    std::vector<Ref<PatrolData>> _patrolDatas;                // By area.
    std::vector<Ref<QuorinDungeonData>> _quorinDungeonDatas;  // By area + base difficulty - 1.
};
