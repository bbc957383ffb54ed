/*
 * Searches the stage, dungeon and market data for an ingredient, then phrases what was found as
 * one localized line. Of does the search and keeps only area name tags and two flags; Text turns
 * them into words later, so the language is the one in use when Text is called. The helpers above
 * them answer whether a single loot table or list of rows holds the ingredient. A collection or
 * store that is not there leaves its part of the result empty.
 */
#include "meta/crafting/ingredient_sources.h"

#include <algorithm>

#include "engine/text/format.h"
#include "meta/market/product.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/store_configuration.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_collections.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "run/loot/static_loot_element.h"
#include "utils/localization/rosetta_stone.h"

namespace {

bool Lists(const std::vector<DropIngredientData>& rows, Ref<IngredientSheet> ingredient) {
    return std::ranges::any_of(rows, [&](const DropIngredientData& row) { return row.Ingredient() == ingredient; });
}

bool Drops(Ref<StaticLootElement> loot, Ref<IngredientSheet> ingredient) {
    // Loot that is not set counts as dropping nothing, so callers can hand over optional tables
    // without checking them.
    return loot && Lists(loot->Ingredients(), ingredient);
}

bool StageDrops(const StageData& stage, Ref<IngredientSheet> ingredient) {
    // The first difficulty's tables: where a player who is short of something goes first.
    const auto& loots = stage.StageLoots();
    // The empty check must stay first, because front() on an empty list is undefined; a stage
    // without loot entries drops nothing.
    return !loots.empty() && (Drops(loots.front().StaticLoot(), ingredient) || Drops(loots.front().EndChestLoot(), ingredient));
}

// "a, b and c" in the current language.
std::string JoinNames(const std::vector<std::string>& names) {
    if (names.empty()) return "";
    std::string joined = names.front();
    for (size_t i = 1; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        // Each pass puts the text so far into the next pattern as its first argument: for a, b and
        // c the comma pattern gives "a, b", then the last pass joins that to c with the "and"
        // pattern. A single name passes through unchanged.
        joined = Format(RosettaStone::GetText(last ? "craft_source_and" : "craft_source_comma"), joined, names[i]);
    }
    return joined;
}

}  // namespace

IngredientSources IngredientSources::Of(Ref<IngredientSheet> ingredient) {
    IngredientSources sources;
    // Returned early because a null ingredient would otherwise equal the unset ingredient of a
    // loot row and count as found.
    if (!ingredient) return sources;
    if (const auto areas = CollectionsCache::AreaDataCollecton()) {
        for (const auto& area : areas->AreasData()) {
            if (!area) continue;
            const auto& stages = area->StageConfigs();
            const bool drops = std::ranges::any_of(stages, [&](const StageConfig& config) {
                return config.Stage() && StageDrops(*config.Stage(), ingredient);
            });
            // An area is added once, however many of its stages drop the ingredient. Text names
            // the first entry when there are too many, so the order of AreasData matters.
            if (drops) sources.areaNameTags.push_back(area->AreaNameTag());
        }
    }
    if (const auto collections = GlobalStatsManager::GetGlobalCollections()) {
        sources.dungeons = std::ranges::any_of(collections->QuorinDungeonDatas(), [&](const Ref<QuorinDungeonData>& dungeon) {
            return dungeon && (Drops(dungeon->Loot(), ingredient) || Drops(dungeon->GetReward(), ingredient));
        });
    }
    if (const auto store = StoreConfiguration::Instance()) {
        sources.market = std::ranges::any_of(store->CommonProducts, [&](const Ref<Product>& product) {
            return product && Lists(product->Reward.Ingredients, ingredient);
        });
    }
    return sources;
}

std::string IngredientSources::Text() const {
    std::vector<std::string> parts;
    if (!areaNameTags.empty()) {
        // Past two areas the list would crowd the row: the nearest one says where to start.
        constexpr size_t MostNamed = 2;
        // Two areas are both named; with three, only the first is, through a different pattern.
        if (areaNameTags.size() > MostNamed) {
            parts.push_back(Format(RosettaStone::GetText("craft_source_stages_on"), RosettaStone::GetText(areaNameTags.front())));
        } else {
            std::vector<std::string> names;
            for (const auto& tag : areaNameTags) names.push_back(RosettaStone::GetText(tag));
            parts.push_back(Format(RosettaStone::GetText("craft_source_stages"), JoinNames(names)));
        }
    }
    if (dungeons) parts.push_back(RosettaStone::GetText("craft_source_dungeons"));
    if (market) parts.push_back(RosettaStone::GetText("craft_source_market"));
    if (parts.empty()) return "";
    std::string text = parts.front();
    // Only commas join the parts, since the stages part may already hold an "and" of its own.
    for (size_t i = 1; i < parts.size(); ++i) text = Format(RosettaStone::GetText("craft_source_comma"), text, parts[i]);
    return Format(RosettaStone::GetText("craft_sources"), text);
}
