/*
 * Fills a holder with loot and hands it to the LootSystem when the time comes. An enemy starts at
 * OnLoadCharacter, which ties Drop to its death, while a chest just takes its category in
 * InitializeChest. Loot arrives through SetCurrency and the Add methods, singly or as a whole
 * table in SetLoot. Dropping does not empty the holder, so after ResetDrop the same load can fall
 * again.
 */
#include "run/loot/loot_drop_behaviour.h"

#include "combat/damage/stats_controller.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "run/level/chest_controller.h"
#include "run/loot/loot_items.h"
#include "run/loot/loot_system.h"
#include "run/loot/static_loot_element.h"

REGISTER_TYPE(LootDropBehaviour) {
    METHOD(OnLoadCharacter);
    METHOD(Drop);
}

// The order must match SlotCurrencies, since LootSystem::Drop pairs the two by index.
LootDropBehaviour::CurrencySlots LootDropBehaviour::RollCurrencies(const StaticLootElement& table) {
    return {table.AllegianceDrop().Value(), table.SoftCurrencyDrop().Value(), table.HardCurrencyDrop().Value(),
            table.KeyCurrencyDrop().Value()};
}

bool LootDropBehaviour::LacksBlueprints(Ref<WeaponSheet> weapon) {
    for (const auto& record : GlobalStatsManager::GetPlayerSave().RuntimeWeapons()) {
        if (record->Sheet() == weapon) return !record->HaveRecipes();
    }
    // A weapon without a record in the save gets no blueprints.
    return false;
}

void LootDropBehaviour::OnLoadCharacter(Ref<CharacterSheet> character) {
    _character = character;
    _lootCategory = character->LootCategory();
    // Needs a StatsController on the same object.
    GetComponent<StatsController>()->OnDeath.AddListener(Bind(this, &LootDropBehaviour::Drop));
}

void LootDropBehaviour::InitializeChest(Ref<ChestController> chest) { _lootCategory = chest->LootCategory(); }

void LootDropBehaviour::SetCurrency(int slot, int amount) {
    // The bounds check in at() throws on a slot outside the array.
    if (amount > 0) _currencies.at(slot) = amount;
}

void LootDropBehaviour::AddItemToDrop(Ref<IngredientSheet> ingredient, int count) {
    if (count > 0) _lootsToDrop.push_back(std::make_shared<LootIngredient>(ingredient, count));
}

void LootDropBehaviour::AddWeaponToDrop(Ref<WeaponSheet> weapon, int count) {
    if (count > 0 && LacksBlueprints(weapon)) _lootsToDrop.push_back(std::make_shared<LootRecipe>(weapon, count));
}

void LootDropBehaviour::AddQuorin(Ref<QuorinData> quorin) {
    const auto record = GlobalStatsManager::GetQuorin(quorin);
    if (record && !record->IsUnlocked()) _lootsToDrop.push_back(std::make_shared<LootQuorin>(quorin));
}

void LootDropBehaviour::SetLoot(Ref<StaticLootElement> table) {
    _lootsToDrop.clear();
    const CurrencySlots amounts = RollCurrencies(*table);
    for (int slot = 0; slot < std::ssize(amounts); ++slot) SetCurrency(slot, amounts[slot]);
    for (const DropIngredientData& row : table->Ingredients()) AddItemToDrop(row.Ingredient(), row.Count());
    for (const WeaponDrop& row : table->Weapons()) AddWeaponToDrop(row.Weapon(), row.Max());
    AddQuorin(table->Quorin());
}

void LootDropBehaviour::Drop() {
    // Set before the system is looked up, so a call in a scene without one uses up the drop too.
    if (std::exchange(_droped, true)) return;
    // The workshop's scenes have enemies but no loot.
    if (const auto lootSystem = LootSystem::Instance()) lootSystem->Drop(this);
}

// Works apart from the guard in Drop, so each call throws out more boxes.
void LootDropBehaviour::DropResources() {
    if (const auto lootSystem = LootSystem::Instance()) lootSystem->DropResources(Owner().Position());
}

void DropUtils::Drop(Ref<LootDropBehaviour> dropBehaviour, const StageLootConfig& lootConfig, bool small, bool isFirst) {
    if (small) {
        dropBehaviour->SetLoot(lootConfig.StaticLoot());
    } else if (isFirst) {
        dropBehaviour->SetLoot(lootConfig.EndChestLoot());
    }
    dropBehaviour->Drop();
    // Without this the next load of the same boss would stop at the guard in Drop.
    dropBehaviour->ResetDrop();
}
