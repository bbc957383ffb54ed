/*
 * Builds the board of patrol offers and the repeatable patrol of the chosen area. UpdatePatrols
 * restores the board from the save when a draw is stored there, and otherwise draws a new one and
 * stores it. A draw gathers the wanted patrols of the open areas by rarity, takes offers out of
 * those pools at random and gives them names through FreeName. Offers are stored with their name
 * numbers, so a restored board reads as it did when drawn.
 */
#include "meta/patrols/patrol_instance_list.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/format.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_list.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "run/loot/drop_rows.h"
#include "run/loot/static_loot_element.h"
#include "shell/ui/text_utils.h"

namespace {

RefreshSave& Refreshables() { return GlobalStatsManager::GetPlayerSave().Refreshables(); }

// The areas come for the player's current patrol difficulty, in the order that area indices refer
// to.
const std::vector<PatrolArea>& CatalogueAreas() {
    return PatrolList::List()->GetArea(GlobalStatsManager::GetPatrolDifficulty());
}

// A reward is not worth a patrol once it holds blueprints or friendship that the player has no more use for.
bool IsStillWanted(const StaticLootElement& reward) {
    for (const WeaponDrop& row : reward.Weapons()) {
        // One blueprint that is no longer needed rules out the whole reward, whatever else it
        // holds.
        if (!GlobalStatsManager::NeedWeaponBlueprint(row.Weapon())) return false;
    }
    // A reward without friendship items passes, as none_of is true for an empty or unmatched list.
    return std::ranges::none_of(reward.Ingredients(), [](const DropIngredientData& row) {
        return row.Ingredient()->IsFriendshipItem() &&
               GlobalStatsManager::IsCharacterMaxLevel(
                   GlobalStatsManager::GetCharacterByFriendshipItem(row.Ingredient()));
    });
}

// Two offers of a board are not called alike while a name is free: a drawn name that the board already shows gives way
// to the next free one, counting prefix by prefix and suffix by suffix, and stays where every name is taken. The draw
// itself is left as it is, so a board without a repeat comes out as it always did.
PatrolInstanceData FreeName(const PatrolInstanceData& drawn, int prefixes, int suffixes,
                            const std::vector<PatrolInstanceData>& board) {
    const auto taken = [&board](const PatrolInstanceData& offer) {
        // The codes are compared, not the numbers, so equal numbers in areas with different names
        // do not clash.
        return std::ranges::any_of(
            board, [&](const PatrolInstanceData& other) { return other.NameCode() == offer.NameCode(); });
    };
    const int names = prefixes * suffixes;
    // Names are numbered in one row. With 3 prefixes and 4 suffixes, prefix 1 and suffix 3 make 7;
    // if that is taken, 8 is next, which is prefix 2 and suffix 0. After 11 the count wraps to 0.
    // With no names at all the loop does not run, so nothing is divided by zero.
    for (int step = 0, first = drawn.Prefix * suffixes + drawn.Suffix; step < names; ++step) {
        const int name = (first + step) % names;
        const PatrolInstanceData offer{drawn.Patrol, drawn.IsHard, name / suffixes, name % suffixes};
        if (!taken(offer)) return offer;
    }
    return drawn;
}

}  // namespace

std::string PatrolInstanceData::NameCode() const {
    const PatrolConfig& config = *Patrol;
    if (config.IsRepeatable()) return "(Area" + TextUtils::GetFirstLetterUpperCase(EnumName(config.Area())) + "ClanName)(<: >repeatable)";
    const auto area = CollectionsCache::AreaDataCollecton()->GetItem(config.Area());
    const std::string& areaName = area ? area->PatrolAreaName() : std::string();
    // The numbers are kept from 0 but the text codes count from 1: a hard offer with Prefix 0 and
    // Suffix 2 asks for PrefixHard1 and Suffix3 of its area.
    const std::string prefix = Format("Patrol{0}Prefix{1}{2}", areaName, IsHard ? "Hard" : "Normal", Prefix + 1);
    const std::string suffix = Format("Patrol{0}Suffix{1}", areaName, Suffix + 1);
    return "PatrolNameFormat&" + prefix + "&" + suffix;
}

PatrolInstanceList::PatrolInstanceList() {
    UpdatePatrols();
    SetArea(GlobalStatsManager::SelectedAreaIndex());
}

void PatrolInstanceList::UpdatePatrols() {
    Patrols.clear();
    // An empty stored list counts as no draw and leads to a new one.
    if (const auto& saved = Refreshables().GetDrawnData(REFRESHABLE_ID); saved && !saved->empty()) {
        LoadPatrols(*saved);
    } else {
        ChooseCreatePatrols();
    }
}

void PatrolInstanceList::SetArea(int areaIndex) {
    // Cleared before the index is checked, so an index out of range leaves no repeatable patrol
    // instead of the last area's.
    Repeatable.clear();
    const std::vector<PatrolArea>& areas = CatalogueAreas();
    if (areaIndex < 0 || areaIndex >= std::ssize(areas)) return;
    // A copy, because RandomPatrol takes entries out of the pool it is given.
    Pool pool = areas[areaIndex].Repeatables();
    RandomPatrol(1, pool, false, Repeatable);
}

void PatrolInstanceList::ChooseCreatePatrols() {
    std::array<Pool, PatrolArea::RARITY_COUNT> pools;
    const std::vector<PatrolArea>& areas = CatalogueAreas();
    // Stops at the first locked area: if 0 and 1 are open and 2 is locked, area 3 is not looked at
    // even if it is open.
    for (int area = 0; area < std::ssize(areas) && GlobalStatsManager::IsAreaUnlocked(area); ++area) {
        for (size_t rarity = 0; rarity < pools.size(); ++rarity) {
            const Pool wanted = BuildPool(areas[area].Rarities().at(rarity).Configs());
            // Areas are mixed within a rarity, so an area with more wanted patrols has more
            // chances in the draw.
            pools[rarity].insert(pools[rarity].end(), wanted.begin(), wanted.end());
        }
    }
    RandomPatrol(2, pools[0], false, Patrols);
    RandomPatrol(2, pools[1], false, Patrols);
    // Draws from what the line before left in the pool, so the hard offer is not an entry already
    // taken as a normal one. A full board has 6 offers, 4 normal and 2 hard.
    RandomPatrol(1, pools[1], true, Patrols);
    RandomPatrol(1, pools[2], true, Patrols);

    std::vector<RefreshableData> drawn;
    // The catalogue name is stored, not the patrol itself; LoadPatrols looks it up again.
    for (const PatrolInstanceData& offer : Patrols)
        drawn.push_back({offer.Patrol->Name(), offer.IsHard, offer.Prefix, offer.Suffix});
    Refreshables().SetDrawnIds(REFRESHABLE_ID, std::move(drawn));
}

void PatrolInstanceList::LoadPatrols(const std::vector<RefreshableData>& saved) {
    const int difficulty = GlobalStatsManager::GetPatrolDifficulty();
    for (const RefreshableData& entry : saved) {
        // Bought offers stay in the stored draw and are left out here, so the board shrinks until
        // the next draw.
        if (Refreshables().HasAlreadyBought(REFRESHABLE_ID, entry.ID)) continue;
        // A name that the catalogue does not have at the current difficulty is dropped without a
        // substitute.
        if (const auto config = PatrolList::List()->FindPatrol(entry.ID, difficulty))
            Patrols.push_back({config, entry.IsHard, entry.Prefix, entry.Suffix});
    }
}

void PatrolInstanceList::RandomPatrol(int count, Pool& pool, bool hard, std::vector<PatrolInstanceData>& result) {
    // A pool that runs dry ends the draw early, with fewer offers than asked for.
    for (; count > 0 && !pool.empty(); --count) {
        const Ref<PatrolConfig> config = ListSearch::TakeRandomOf(pool);
        const AreaData& area = *CollectionsCache::AreaDataCollecton()->GetItem(config->Area());
        const int prefixes = hard ? area.NumPrefixesHard() : area.NumPrefixesNormal();
        const int prefix = Random::Range(0, prefixes);
        // FreeName sees the offers already in the result, so earlier ones keep their names and the
        // new one gives way.
        result.push_back(FreeName({config, hard, prefix, Random::Range(0, area.NumSuffixes())}, prefixes,
                                  area.NumSuffixes(), result));
    }
}

PatrolInstanceList::Pool PatrolInstanceList::BuildPool(const Pool& configs) {
    // Works on a copy, so a patrol filtered out now stays in the catalogue for later draws.
    Pool pool = configs;
    std::erase_if(pool, [](const Ref<PatrolConfig>& config) { return !IsStillWanted(*config->GetReward()); });
    return pool;
}
