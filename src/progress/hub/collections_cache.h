#pragma once

#include "engine/core/ref.h"

class AmmoConfiguration;
class AreaDataCollection;
class CharacterSheetCollection;
class CurrencySheetCollection;
class DailyQuestDataCollection;
class ElementsInfo;
class ElementsTable;
class FontAssetCollection;
class IngredientSheetCollection;
class LootConfiguration;
class MainQuestDataCollection;
class PowerUpDataCollection;
class QuorinDataCollection;
class StageDataCollection;
class WeaponSheetCollection;

// The lists of the game's data, each loaded at its first use. They are cheap to ask for, so nobody needs to keep one.
// A missing asset gives an empty reference and is looked for again next time.
class CollectionsCache {
public:
    static Ref<WeaponSheetCollection> GetWeaponSheetCollection();
    static Ref<IngredientSheetCollection> GetIngredientSheetCollection();
    static Ref<CurrencySheetCollection> GetCurrencySheetCollection();
    static Ref<StageDataCollection> StageDataCollecton();
    static Ref<AreaDataCollection> AreaDataCollecton();
    static Ref<CharacterSheetCollection> GetCharacterSheetCollection();
    static Ref<DailyQuestDataCollection> DailyQuestCollection();
    static Ref<MainQuestDataCollection> MainQuestCollection();
    static Ref<FontAssetCollection> GetFontAssetCollection();
    static Ref<QuorinDataCollection> GetQuorinDataCollection();
    static Ref<PowerUpDataCollection> GetPowerUpDataCollection();
};

// The same for the tables of combat and loot.
class ConfigurationsCache {
public:
    static Ref<ElementsInfo> GetElementsInfo();
    static Ref<ElementsTable> GetElementsTable();
    static Ref<AmmoConfiguration> GetAmmoConfiguration();
    static Ref<LootConfiguration> GetLootConfiguration();
};
