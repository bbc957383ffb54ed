// Stages, areas, difficulties, ranks, patrols and dungeons.
#include <algorithm>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "meta/patrols/patrol_data.h"
#include "meta/patrols/patrol_list.h"
#include "progress/economy/power_level_balance.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/area_unlock_save_list.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"

namespace {

using Hub = GlobalStatsManager;

constexpr int LEVELS_PER_AREA = AreaUnlockSaveList::LEVELS_PER_AREA;
// The void is the last area, so its number is also the count of ordinary areas before it. If it
// were 4, with 3 levels to an area, stages 0 to 11 would be ordinary, 12 the void's boss and 13
// the extra one, which makes 14 in all.
constexpr int VOID_AREA = static_cast<int>(EArea::voidArea);
// The void has its boss alone, and one more stage only lends its flag to record that win.
constexpr int STAGE_COUNT = VOID_AREA * LEVELS_PER_AREA + 2;

const PowerLevelBalance& Balance() { return *Resources::Load<PowerLevelBalance>("PowerLevelBalance"); }

// The length of this one table defines how many ranks there are. The ranks rule holds the other
// rank tables to it, so adding a rank starts here.
int RankCount() { return static_cast<int>(Balance().AllegianceLevelReqSum().size()); }

// The sections are an asset of their own, found by the stage's path. A missing asset and an empty
// list both give false, as either leaves the stage without rooms.
bool HasSections(const StageData& stage) {
    const auto sections = Resources::Find<StageSectionsData>(stage.ResourcePath());
    return sections && !sections->Sections().empty();
}

// An area without a single room is one that has yet to be built. From its first room on, it must be whole.
bool IsBuilt(const AreaData& area) {
    return std::ranges::any_of(area.StageConfigs(),
                               [](const StageConfig& config) { return HasSections(*config.Stage()); });
}

// The config must have its stage set, which the caller makes sure of by comparing it with the
// stage collection first. The area is needed to name the owner of the power levels and to tell
// whether missing sections are a breach.
void CheckStage(const StageConfig& config, const AreaData& area) {
    const StageData& stage = *config.Stage();
    // Ranks in stages count from 1, so with 10 ranks 1 to 10 are valid. Patrols and dungeons count
    // theirs from 0, where the same ranks are 0 to 9.
    const auto isRank = [](int rank) { return rank >= 1 && rank <= RankCount(); };
    DemandText(Where(stage, "_stageNameTag"), stage.StageNameTag());
    DemandText(Where(stage, "_stageDesriptionTag"), stage.StageDesriptionTag());
    Demand(stage.GameMode() == EGameMode::story || stage.GameMode() == EGameMode::boss, stage, "_gameMode",
           "must be story or boss");
    Demand(isRank(stage.AllegianceLevelToUnlock()), stage, "_allegianceLevelToUnlock",
           "must be a rank, counted from 1");
    Demand(!stage.StrongElements().empty(), stage, "_strongElements", "needs an element");
    Demand(!stage.WeakElements().empty(), stage, "_weakElements", "needs an element");
    Demand(!stage.StageLoots().empty(), stage, "_stageLoots", "needs an entry");
    for (const StageLootConfig& loot : stage.StageLoots()) {
        Demand(loot.StaticLoot() && loot.EndChestLoot(), stage, "_stageLoots", "each entry needs both tables");
    }
    // The power levels belong to the area's entry and not to the stage asset, so the message names
    // the area and puts the stage's name into the field.
    DemandCount(config.PowerLevels(), PlayerSave::DIFFICULTY_COUNT, area, stage.Name() + "._powerLevels");
    Demand(std::ranges::all_of(config.PowerLevels(), isRank), area, stage.Name() + "._powerLevels",
           "must be ranks, counted from 1");
    // If one stage of three has sections, the area counts as built and the other two are reported.
    // If none has, all three pass.
    Demand(HasSections(stage) || !IsBuilt(area), stage, "sections", "there are none in data/" + stage.ResourcePath());
}

// Both counts must be right before anything else is looked at, because the loops below index the
// two collections without further tests.
const CheckRule stages("stages and areas", [](const Content&) {
    const auto& allStages = Hub::AllStages();
    if (!DemandCount(allStages, STAGE_COUNT, *CollectionsCache::StageDataCollecton(), "_stagesData")) return;
    if (!DemandCount(Hub::AllAreas(), VOID_AREA + 1, *CollectionsCache::AreaDataCollecton(), "_areasData")) return;

    std::set<std::string> names;
    for (const auto& stage : allStages) DemandUnique(names, stage->Name(), *stage, "name");
    for (int position = 0; position <= VOID_AREA; ++position) {
        const AreaData& area = *Hub::AllAreas()[position];
        // Ids count from 1 and positions from 0, so the first area must have the id 1.
        Demand(area.AreaID() == position + 1, area, "_areaID", "must be the area's position + 1");
        DemandText(Where(area, "_areaNameTag"), area.AreaNameTag());
        DemandText(Where(area, "_areaDesriptionTag"), area.AreaDesriptionTag());
        // The void needs a single stage. With a wrong count the area's stages are skipped, and so
        // is the test of its opening stage.
        if (!DemandCount(area.StageConfigs(), position == VOID_AREA ? 1 : LEVELS_PER_AREA, area, "_stageConfigs"))
            continue;
        for (int i = 0; i < std::ssize(area.StageConfigs()); ++i) {
            // The stage collection lists the areas one after another. With 3 levels to an area,
            // entry 1 of the area at position 2 is stage 2 * 3 + 1 = 7.
            const auto listed = allStages[position * LEVELS_PER_AREA + i];
            // A stage is checked further only if it stands in its proper place. One in the wrong
            // place is reported once, for its position.
            if (Demand(area.GetStage(i).Stage() == listed, area, "_stageConfigs",
                       fmt::format("entry {} must be {}, as in the stage collection", i, listed->Name()))) {
                CheckStage(area.GetStage(i), area);
            }
        }
        const StageData& first = *allStages[position * LEVELS_PER_AREA];
        // Two truths are compared, so this fails both for an ordinary opening stage in the void
        // and for a boss opening any other area. A boss later in an area is not affected.
        Demand((first.GameMode() == EGameMode::boss) == (position == VOID_AREA), first, "_gameMode",
               "a boss stage that opens its area ends the game: the void's must be one, and no other");
    }
});

const CheckRule difficulties("difficulties", [](const Content&) {
    const DifficultyData& table = *DifficultyData::Instance();
    DemandCount(table.Difficulties(), PlayerSave::DIFFICULTY_COUNT, table, "_difficulties");
    for (const DifficultySettings& settings : table.Difficulties()) {
        DemandText(Where(table, "_localizationKey"), settings.LocalizationKey());
        const int lookedAt = settings.UnlockedAtStageDifficulty();
        // The value is the position of a difficulty, so with 3 of them 0 to 2 are valid.
        Demand(lookedAt >= 0 && lookedAt < PlayerSave::DIFFICULTY_COUNT, table, "_unlockedAtStageDifficulty",
               "is no difficulty");
        Demand(settings.UnlockedAtStage() <= STAGE_COUNT, table, "_unlockedAtStage", "can never be reached");
    }
});

const CheckRule ranks("ranks", [](const Content&) {
    const PowerLevelBalance& balance = Balance();
    DemandCount(balance.WeaponRelation(), EnumValues<ERarity>().size(), balance, "_weaponRelation");
    DemandCount(balance.QuorinRelation(), 3, balance, "_quorinRelation");
    DemandCount(balance.PowerOnAllegianceLevel(), RankCount(), balance, "_powerOnAllegianceLevel");
    // The threshold is a rank counted from 0, so the count must be strictly greater: a last
    // threshold of 7 needs at least 8 ranks.
    Demand(RankCount() > Hub::PatrolDifficultyThresholds.back(), balance, "_allegianceLevelReqSum",
           "must reach the rank of the last patrol difficulty");
    // The loop reads both tables at the same position, so it must not start unless their lengths
    // agree.
    if (!DemandCount(balance.AllegianceLevelRequirement(), RankCount(), balance, "_allegianceLevelRequirement")) return;
    int sum = 0;
    // Each sum holds what must be earned before its rank, without the rank's own requirement.
    // Requirements of 10, 20 and 30 give sums of 0, 10 and 30.
    for (int rank = 0; rank < RankCount(); ++rank) {
        const int requirement = balance.AllegianceLevelRequirement()[rank];
        // The first wrong entry ends the loop. One changed requirement shifts every later sum,
        // which would otherwise give a message for each of those ranks.
        if (!Demand(balance.AllegianceLevelReqSum()[rank] == sum, balance, "_allegianceLevelReqSum",
                    fmt::format("entry {} must be {}, the sum of the requirements before it", rank, sum)))
            break;
        // As long as each requirement is above 0 the sums keep rising, so no two ranks start at
        // the same total.
        Demand(requirement > 0, balance, "_allegianceLevelRequirement", fmt::format("entry {} must be above 0", rank));
        sum += requirement;
    }
});

void CheckPatrol(const PatrolData& patrol, const AreaData& area) {
    // x is the least number of sections and y the most. The pair 3 and 3 passes, while 3 and 2 or
    // 0 and 2 fail.
    Demand(patrol.SectionCount().x >= 1 && patrol.SectionCount().y >= patrol.SectionCount().x, patrol, "_sectionCount",
           "must be a range from 1 up");
    Demand(patrol.AllieganceLevelRequirement() >= 0 && patrol.AllieganceLevelRequirement() < RankCount(), patrol,
           "_allieganceLevelRequirement", "must be a rank, counted from 0");
    Demand(!patrol.Stages().empty(), patrol, "_stages", "needs a stage");
    Demand(static_cast<bool>(patrol.Loot()), patrol, "_loot", "needs a table");
    for (const auto& stage : patrol.Stages()) {
        // Stages without sections are accepted as long as the patrol's area has no rooms at all,
        // as in CheckStage.
        Demand(HasSections(*stage) || !IsBuilt(area), patrol, "_stages", stage->Name() + " has no sections");
    }
}

// Patrol names are put together from numbered parts, and the area says how many of each it has.
// Raising a count therefore calls for new texts under the matching codes.
void CheckPatrolNames(const AreaData& area) {
    // The numbers in the codes start at 1. For an area named X with two normal prefixes, the codes
    // are PatrolXPrefixNormal1 and PatrolXPrefixNormal2. A count of 0 gives one message and no
    // texts to look for.
    const auto demandAll = [&](const char* field, const char* part, int count) {
        Demand(count > 0, area, field, "must be above 0");
        for (int n = 1; n <= count; ++n)
            DemandText(Where(area, field), fmt::format("Patrol{}{}{}", area.PatrolAreaName(), part, n));
    };
    demandAll("_numPrefixesNormal", "PrefixNormal", area.NumPrefixesNormal());
    demandAll("_numPrefixesHard", "PrefixHard", area.NumPrefixesHard());
    demandAll("_numSuffixes", "Suffix", area.NumSuffixes());
}

const CheckRule patrols("patrols", [](const Content&) {
    const GlobalCollections& collections = *Resources::Load<GlobalCollections>("Collections/GlobalCollection");
    // The patrols are matched to areas by position, so they are looked at only if there is one for
    // each area before the void.
    if (DemandCount(collections.PatrolDatas(), VOID_AREA, collections, "_patrolDatas")) {
        for (int area = 0; area < VOID_AREA; ++area) {
            // This rule does not check the number of areas itself. If there are too few, at()
            // throws, which ends this rule while the others still run.
            CheckPatrol(*collections.PatrolDatas()[area], *Hub::AllAreas().at(area));
            CheckPatrolNames(*Hub::AllAreas().at(area));
        }
    }
    for (const auto& offer : Resources::LoadAll<PatrolConfig>()) {
        Demand(static_cast<bool>(offer->GetReward()), *offer, "_reward", "needs a table");
        if (!Demand(static_cast<bool>(offer->Patrol()), *offer, "_patrol", "needs a mission")) continue;
        // Patrols in the collection were checked above, so they are left out here to avoid
        // reporting them twice. The rest have no position to go by and take their area from the
        // offer.
        if (std::ranges::count(collections.PatrolDatas(), offer->Patrol()) == 0) {
            CheckPatrol(*offer->Patrol(), *Hub::AllAreas().at(static_cast<size_t>(offer->Area())));
        }
    }

    const PatrolList& catalogue = *PatrolList::List();
    // The thresholds split the ranks into bands, and there is one band more than there are
    // thresholds: 3 thresholds need 4 lists.
    DemandCount(catalogue.DifficultyList(), Hub::PatrolDifficultyThresholds.size() + 1, catalogue, "_difficultyList");
    for (const auto& list : catalogue.DifficultyList()) {
        DemandCount(list->Areas(), VOID_AREA, *list, "_areas");
        // The set is new for each difficulty but spans its areas and rarities. An offer's name may
        // return in another difficulty, but not twice within one.
        std::set<std::string> names;
        for (const PatrolArea& area : list->Areas()) {
            DemandCount(area.Rarities(), PatrolArea::RARITY_COUNT, *list, "_rarities");
            for (const PatrolRarity& rarity : area.Rarities()) {
                for (const auto& offer : rarity.Configs()) DemandUnique(names, offer->Name(), *list, "_configs");
            }
        }
    }
});

const CheckRule dungeons("Quorin dungeons", [](const Content&) {
    const GlobalCollections& collections = *Resources::Load<GlobalCollections>("Collections/GlobalCollection");
    const auto& all = collections.QuorinDungeonDatas();
    // The last area with a map, at the highest difficulty, looks at entry area + difficulty - 1.
    constexpr size_t needed = (VOID_AREA - 1) + (PlayerSave::DIFFICULTY_COUNT - 1);
    // The count is one more than the highest position used. With 4 areas before the void and 3
    // difficulties, that position is 3 + 2 - 1 = 4, so 5 entries are needed. More are allowed.
    Demand(all.size() >= needed, collections, "_quorinDungeonDatas", fmt::format("needs {} entries", needed));
    for (const auto& dungeon : all) {
        DemandText(Where(*dungeon, "_stageNameTag"), dungeon->StageNameTag());
        DemandText(Where(*dungeon, "_stageDescriptionTag"), dungeon->StageDescriptionTag());
        Demand(dungeon->Loot() && dungeon->GetReward(), *dungeon, "_loot, _reward", "both need a table");
        Demand(!dungeon->StrongElements().empty() && !dungeon->WeakElements().empty(), *dungeon,
               "_strongElements, _weakElements", "both need an element");
        // Unlike the stages, dungeons count ranks from 0, so the number of ranks is itself out of
        // range.
        Demand(dungeon->AllieganceLevelRequirement() >= 0 && dungeon->AllieganceLevelRequirement() < RankCount(),
               *dungeon, "_allieganceLevelRequirement", "must be a rank, counted from 0");
        Demand(!dungeon->Tiers().empty(), *dungeon, "_tiers", "needs a tier");
        for (const Tier& tier : dungeon->Tiers()) {
            Demand(tier.SectionCount() > 0 && !tier.Sections().empty() && !tier.EnemySets().empty(), *dungeon, "_tiers",
                   "each needs floors, sections and enemy sets");
        }
    }
});

}  // namespace
