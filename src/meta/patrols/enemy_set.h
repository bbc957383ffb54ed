#pragma once

#include <vector>

#include "engine/assets/asset.h"

class CharacterSheet;

// A group of enemies that appear together at one spawn point.
class EnemySet : public Asset {
public:
    static void Describe(TypeInfo<EnemySet>& type);

    const std::vector<Ref<CharacterSheet>>& EnemyList() const { return _enemyList; }

private:
    std::vector<Ref<CharacterSheet>> _enemyList;
};
