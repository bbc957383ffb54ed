/*
 * Checks the sprites, texts, tables and templates that loot relies on, in four rules that share no
 * state. The sprite and text rules go through configurations, sheets and enums; their enum loops
 * run over EnumValues, not over lists written here. The table rule reads the loot of stages that
 * are not boss stages, and the template rule looks at components in the content trees.
 */
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "engine/physics/rigidbody.h"
#include "meta/market/reward_screen_manager.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/rarity_config.h"
#include "progress/hub/collections_cache.h"
#include "progress/quorins/quorin_data.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/ammo_configuration.h"
#include "run/end/endgame_screen_manager.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/drops/fake_bounce.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_configuration.h"
#include "run/loot/static_loot_element.h"

namespace {

// A null entry counts as a missing sprite. An empty list passes, since the loop then demands
// nothing, so the number of sprites is not checked here.
void DemandSprites(const std::vector<Ref<Sprite>>& sprites, const Asset& asset, std::string_view field) {
    for (const auto& sprite : sprites) Demand(static_cast<bool>(sprite), asset, field, "a sprite is missing");
}

const CheckRule pictures("loot pictures", [](const Content&) {
    const LootConfiguration& loot = *ConfigurationsCache::GetLootConfiguration();
    DemandSprites(loot.IngredientRarityIcon(), loot, "_ingredientRarityIcon");
    DemandSprites(loot.RecipeRarityIcon(), loot, "_recipeRarityIcon");
    // A single sprite is wrapped in a list of one, so that it takes the same path as the lists
    // above.
    DemandSprites({loot.QuorinIcon()}, loot, "_quorinIcon");

    const RarityConfig& rarity = *RarityConfig::RarityConfiguration();
    DemandSprites(rarity.Bags(), rarity, "_bags");
    DemandSprites(rarity.WeaponRankSprites(), rarity, "_weaponRankSprites");

    const AmmoConfiguration& ammo = *ConfigurationsCache::GetAmmoConfiguration();
    DemandSprites({ammo.MedKitSprite()}, ammo, "_medKitSprite");
    for (const EAmmoType type : EnumValues<EAmmoType>()) {
        // The reported field name is put together from the enum name: a type named "x" is reported
        // as "_xAmmoSprite".
        DemandSprites({ammo.GetSprite(type)}, ammo, "_" + EnumName(type) + "AmmoSprite");
    }

    for (const auto& sheet : Resources::LoadAll<CurrencySheet>()) DemandSprites({sheet->Icon()}, *sheet, "_icon");
    for (const auto& sheet : Resources::LoadAll<IngredientSheet>()) DemandSprites({sheet->Icon()}, *sheet, "_icon");
    for (const auto& quorin : Resources::LoadAll<QuorinData>()) DemandSprites({quorin->Icon()}, *quorin, "_icon");
});

const CheckRule texts("loot texts", [](const Content&) {
    // The key is the enum name with the suffix glued on, without a separator: a rarity named "x"
    // needs the text "xloot". Renaming an enum value therefore means renaming its texts.
    for (const ERarity rarity : EnumValues<ERarity>()) DemandText("pickup messages", EnumName(rarity) + "loot");
    for (const EAmmoType type : EnumValues<EAmmoType>()) DemandText("pickup messages", EnumName(type) + "ammo");
    for (const ECurrencyType currency : EnumValues<ECurrencyType>()) {
        DemandText("the end screen", EnumName(currency));
        DemandText("the end screen", EnumName(currency) + "_description");
    }
    for (const char* code : {"AreaSecured", "DungeonCleared", "MissionFailed", "Blueprint", "Max"}) {
        DemandText("the end screen", code);
    }
    DemandText("the end screen", "dungeon_floor", 1);
});

// A boss drops its stage's table whole; any other stage rolls it, and that roll knows neither quantities nor Quorins.
const CheckRule tables("rolled loot tables", [](const Content&) {
    for (const auto& stage : Resources::LoadAll<StageData>()) {
        if (stage->GameMode() == EGameMode::boss) continue;
        for (const StageLootConfig& loot : stage->StageLoots()) {
            // An entry without a static table has nothing to check. A table used by several stages
            // is checked once for each of them.
            if (!loot.StaticLoot()) continue;
            const StaticLootElement& table = *loot.StaticLoot();
            Demand(!table.Quorin(), table, "_quorin", "never drops from a stage's table: put it into the end chest");
            for (const WeaponDrop& row : table.Weapons()) {
                // Only y of the range is tested: (0, 1) passes, while (0, 0) is reported.
                Demand(row.Range().y >= 1, table, "_weapons", "a stage rolls blueprints by _range, which must reach 1");
            }
        }
    }
});

const CheckRule templates("loot templates", [](const Content& content) {
    // This template is checked by itself because the loop below visits only objects that have a
    // DropBehaviour, and so would pass over a template that lacks one.
    const auto drop = GlobalLootManager::GetDropObjectModel();
    if (!drop || !drop->GetComponent<DropBehaviour>()) Log::Error("templates/BaseDrop: it needs a DropBehaviour");

    content.ForEach<DropBehaviour>([](const std::string& file, DropBehaviour& found) {
        // The body is tested first, as its drag can only be read if it exists. A drag of exactly 0
        // is reported like a negative one.
        if (!found.GetRigidbody() || found.GetRigidbody()->Drag() <= 0) {
            Log::Error("{}: a drop needs a Rigidbody with drag, or it never comes to rest", file);
        }
        if (!found.GetComponentInChildren<FakeBounce>(Search::IncludeInactive))
            Log::Error("{}: a drop needs a FakeBounce", file);
    });
    content.ForEach<RewardScreenManager>([](const std::string& file, RewardScreenManager& popup) {
        const auto screen = popup.GetComponentInChildren<EndgameScreenManager>(Search::IncludeInactive);
        // A popup without a screen and a screen without IsReward are reported with the same
        // message.
        if (!screen || !screen->IsReward)
            Log::Error("{}: its screen needs IsReward, or it grants the run's loot", file);
    });
});

}  // namespace
