#pragma once

#include <array>

#include "engine/scene/component.h"
#include "progress/characters/character_types.h"
#include "run/loot/loot_base.h"

class CharacterSheet;
class ChestController;
class IngredientSheet;
class QuorinData;
class StageLootConfig;
class StaticLootElement;
class WeaponSheet;

// Holds the loot of an enemy or a chest until it dies or is opened.
class LootDropBehaviour : public Component {
public:
    // The currency of each slot. This is not the order of ECurrencyType.
    static constexpr std::array SlotCurrencies = {ECurrencyType::Allegiance, ECurrencyType::SoftCurrency,
                                                  ECurrencyType::HardCurrency, ECurrencyType::KeyCurrency};
    using CurrencySlots = std::array<int, SlotCurrencies.size()>;

    static void Describe(TypeInfo<LootDropBehaviour>& type);
    // One roll of a table's four currency rows.
    static CurrencySlots RollCurrencies(const StaticLootElement& table);
    // Whether the save knows the weapon and holds too few of its blueprints.
    static bool LacksBlueprints(Ref<WeaponSheet> weapon);

    const LootList& LootsToDrop() const { return _lootsToDrop; }
    const CurrencySlots& Currencies() const { return _currencies; }
    Ref<CharacterSheet> Character() const { return _character; }
    ELootCategory LootCategory() const { return _lootCategory; }

    // An enemy's template wires this to its load event; the loot then drops at its death.
    void OnLoadCharacter(Ref<CharacterSheet> character);
    void InitializeChest(Ref<ChestController> chest);

    // These four ignore an amount below 1, blueprints that are not needed and a Quorin that is already owned.
    void SetCurrency(int slot, int amount);
    void AddItemToDrop(Ref<IngredientSheet> ingredient, int count);
    void AddWeaponToDrop(Ref<WeaponSheet> weapon, int count);
    void AddQuorin(Ref<QuorinData> quorin);
    // Replaces the items with all that the table holds, whatever its chances. A currency that it lacks stays.
    void SetLoot(Ref<StaticLootElement> table);

    // Drops what it holds, once until ResetDrop.
    void Drop();
    void ResetDrop() { _droped = false; }
    // Drops ammunition for each of the player's weapons.
    void DropResources();

private:
    LootList _lootsToDrop;
    bool _droped = false;
    Ref<CharacterSheet> _character;
    ELootCategory _lootCategory = ELootCategory::small;
    CurrencySlots _currencies{};
};

// How a dying boss drops, which it does several times.
struct DropUtils {
    // A small drop is the stage's table; the big one is its end chest's on a first win, else the same again.
    static void Drop(Ref<LootDropBehaviour> dropBehaviour, const StageLootConfig& lootConfig, bool small, bool isFirst);
};
