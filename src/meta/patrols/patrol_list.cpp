/*
 * Sorts patrols into the catalogue and finds them again by name: AddPatrol puts each one among its
 * area's repeatables or under a rarity, and FindPatrol searches the areas that GetArea returns for
 * one difficulty.
 */
#include "meta/patrols/patrol_list.h"

#include "engine/reflection/describe.h"
#include "meta/patrols/patrol_data.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/cached_asset.h"

REGISTER_TYPE(PatrolRarity) { FIELD(_configs); }

REGISTER_TYPE(PatrolArea) {
    FIELD(_repeatables);
    FIELD(_rarities);
}

REGISTER_TYPE(PatrolListByDifficulty) { FIELD(_areas); }

REGISTER_TYPE(PatrolList) { FIELD(_difficultyList); }

void PatrolArea::AddPatrol(Ref<PatrolConfig> config) {
    if (config->IsRepeatable()) {
        _repeatables.push_back(config);
    } else {
        // The rarity serves as an index, so with the default three entries it must be 0, 1 or 2;
        // at() throws on anything else.
        _rarities.at(config->Rarity()).AddPatrol(config);
    }
}

Ref<PatrolList> PatrolList::List() { return CachedAsset<PatrolList>("Patrols/PatrolList"); }

const std::vector<PatrolArea>& PatrolList::GetArea(int patrolDifficulty) const {
    return _difficultyList.at(patrolDifficulty)->Areas();
}

Ref<PatrolConfig> PatrolList::FindPatrol(std::string_view name, int patrolDifficulty) const {
    const auto isNamed = [&](const PatrolConfig& config) { return config.Name() == name; };
    const std::vector<PatrolArea>& areas = GetArea(patrolDifficulty);
    // The repeatables of all areas are searched before any rarity, so a repeatable wins over
    // another offer of the same name.
    for (const PatrolArea& area : areas) {
        if (const auto found = ListSearch::FirstWhere(area.Repeatables(), isNamed)) return found;
    }
    for (const PatrolArea& area : areas) {
        for (const PatrolRarity& rarity : area.Rarities()) {
            if (const auto found = ListSearch::FirstWhere(rarity.Configs(), isNamed)) return found;
        }
    }
    return {};
}
