#pragma once

#include <vector>

#include "engine/assets/asset.h"

// How far a weapon's traits may be upgraded: each on its own, and all together at each rank.
class WeaponStatTable : public Asset {
public:
    static void Describe(TypeInfo<WeaponStatTable>& type);

    static Ref<WeaponStatTable> Instance();

    float LevelCap() const { return _levelCap; }
    const std::vector<int>& MaxTraitPoints() const { return _maxTraitPoints; }

    int GetMaxTraits(int rank) const { return _maxTraitPoints.at(rank); }

private:
    float _levelCap = 10;
    std::vector<int> _maxTraitPoints;  // By rank, 0 to 3.
};
