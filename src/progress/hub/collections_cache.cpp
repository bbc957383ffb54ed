/*
 * Gives access to the game's shared data assets, each getter pairing an asset type with its
 * resource path. All of them go through CachedAsset, which does the loading and holds the
 * reference, so no state lives in these classes. The includes supply the full types that the
 * header only declares.
 */
#include "progress/hub/collections_cache.h"

#include "combat/damage/elements_table.h"
#include "enemies/power_ups/power_up_data.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/main_quest_data.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/cached_asset.h"
#include "progress/quorins/quorin_data.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/loot_configuration.h"
#include "shell/fonts/font_asset_collection.h"

// The cache slot belongs to the type, not to the path. A second getter for the same type with
// another path would return whichever asset was loaded first, so each collection needs a type of
// its own.
Ref<WeaponSheetCollection> CollectionsCache::GetWeaponSheetCollection() {
    return CachedAsset<WeaponSheetCollection>("Collections/[Collection] WeaponSheets");
}

Ref<IngredientSheetCollection> CollectionsCache::GetIngredientSheetCollection() {
    return CachedAsset<IngredientSheetCollection>("Collections/[Collection] IngredientSheets");
}

Ref<CurrencySheetCollection> CollectionsCache::GetCurrencySheetCollection() {
    return CachedAsset<CurrencySheetCollection>("Collections/[Collection] CurrencySheets");
}

Ref<StageDataCollection> CollectionsCache::StageDataCollecton() {
    return CachedAsset<StageDataCollection>("Collections/[Collection] StagesData");
}

Ref<AreaDataCollection> CollectionsCache::AreaDataCollecton() {
    return CachedAsset<AreaDataCollection>("Collections/[Collection] AreasData");
}

// The path is plain text that must match the asset's name exactly, here with a singular
// "CharacterSheet" where the weapons have "WeaponSheets". A mismatch still compiles and shows up
// only as an empty reference at run time.
Ref<CharacterSheetCollection> CollectionsCache::GetCharacterSheetCollection() {
    return CachedAsset<CharacterSheetCollection>("Collections/[Collection] CharacterSheet");
}

Ref<DailyQuestDataCollection> CollectionsCache::DailyQuestCollection() {
    return CachedAsset<DailyQuestDataCollection>("Collections/[Collection] DailyQuest");
}

Ref<MainQuestDataCollection> CollectionsCache::MainQuestCollection() {
    return CachedAsset<MainQuestDataCollection>("Collections/[Collection] MainQuest");
}

Ref<FontAssetCollection> CollectionsCache::GetFontAssetCollection() {
    return CachedAsset<FontAssetCollection>("Collections/[Collection] FontAssetCollection");
}

Ref<QuorinDataCollection> CollectionsCache::GetQuorinDataCollection() {
    return CachedAsset<QuorinDataCollection>("Collections/[Collection] Quorins");
}

Ref<PowerUpDataCollection> CollectionsCache::GetPowerUpDataCollection() {
    return CachedAsset<PowerUpDataCollection>("Collections/[Collection] PowerUps");
}

// The configuration assets are loaded by bare name, without the "Collections/" folder that the
// lists above use.
Ref<ElementsInfo> ConfigurationsCache::GetElementsInfo() { return CachedAsset<ElementsInfo>("ElementsInfo"); }

Ref<ElementsTable> ConfigurationsCache::GetElementsTable() { return CachedAsset<ElementsTable>("ElementsTable"); }

Ref<AmmoConfiguration> ConfigurationsCache::GetAmmoConfiguration() {
    return CachedAsset<AmmoConfiguration>("AmmoConfiguration");
}

Ref<LootConfiguration> ConfigurationsCache::GetLootConfiguration() {
    return CachedAsset<LootConfiguration>("LootConfiguration");
}
