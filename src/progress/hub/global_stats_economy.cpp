/*
 * Grants, spends and checks the player's possessions, working on the records inside the
 * PlayerSave. ReceiveReward unpacks a bundle and passes each part to the matching Receive method,
 * while the CanBeCrafted, CanUnlock and CanLevelUp checks are built from the HasEnough ones and
 * change nothing. Changes made through ReceiveCurrency and ConsumeCurrency also fire an event kept
 * in the hub state. Records are looked up rather than created here, so an item without one is
 * refused, skipped, logged or thrown on, depending on the method.
 */
#include "progress/hub/global_stats_manager.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "meta/quests/daily_quest_stats.h"
#include "platform/error_handler.h"
#include "platform/services/global_analytics_manager.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/ingredient_value.h"
#include "progress/economy/power_level_balance.h"
#include "progress/economy/reward.h"
#include "progress/helpers/list_search.h"
#include "progress/hub/hub_state.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/save/ingredient_inventory.h"
#include "progress/save/player_save.h"
#include "progress/save/save_records.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/drop_rows.h"

// What the player owns: currencies, ingredients, weapons, Quorins and characters.

namespace {

// The result is dereferenced unchecked, so the character must have an entry in the save.
const CharacterSave& SaveOf(int character) {
    return *GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().GetCharacter(character);
}

// Matches the sheet object itself and returns empty without logging, whereas GetWeapon matches by
// name and logs a miss.
std::shared_ptr<RuntimeWeapon> RecordOf(Ref<WeaponSheet> sheet) {
    return ListSearch::FirstWhere(GlobalStatsManager::GetPlayerSave().RuntimeWeapons(),
                                  [&](const RuntimeWeapon& weapon) { return weapon.Sheet() == sheet; });
}

// Adds straight to the save without firing the currency event, and returns the amount so that the
// caller can show what was granted.
int GrantAllegiance(int amount) {
    GlobalStatsManager::GetPlayerSave().AddCurrency(ECurrencyType::Allegiance, amount);
    return amount;
}

}  // namespace

WiredEventVoid& GlobalStatsManager::OnChanceVelmarOrCurrencies() { return Hub().onChanceVelmarOrCurrencies; }

void GlobalStatsManager::ReceiveCurrency(ECurrencyType type, int amount) {
    // The save changes before the event fires, so listeners that read the balance see the new one.
    GetPlayerSave().AddCurrency(type, amount);
    OnChanceVelmarOrCurrencies().Invoke();
}

void GlobalStatsManager::ConsumeCurrency(ECurrencyType type, int amount) {
    GetPlayerSave().RemoveCurrency(type, amount);
    OnChanceVelmarOrCurrencies().Invoke();
}

bool GlobalStatsManager::HasEnoughCurrency(ECurrencyType type, int amount) {
    return GetPlayerSave().GetCurrencyValue(type) >= amount;
}

void GlobalStatsManager::ReceiveIngredient(int ingredientID, int amount) {
    IngredientInventory* entry = GetPlayerSave().FindMaterial(ingredientID);
    // Thrown before anything is changed, so neither the inventory nor the daily quest count moves
    // for an unknown id.
    if (!entry) throw std::out_of_range(fmt::format("The save has no ingredient of id {}", ingredientID));
    entry->AddIngredient(amount);
    if (DailyQuestStats::IsUnlocked()) GetPlayerSave().GetDailyQuestStats().MaterialsCollected().Increment(amount);
}

void GlobalStatsManager::ReceiveIngredient(const IngredientValue& ingredientAmount) {
    const int id = ingredientAmount.Ingredient()->Id();
    const IngredientInventory* entry = GetPlayerSave().FindMaterial(id);
    // Serves the error message only: the entry's position in the materials, or -1 if it has none.
    // The subtraction relies on FindMaterial pointing into that same array.
    const auto index = entry ? entry - GetPlayerSave().Materials().data() : -1;
    ErrorHandler::Watch([&] { ReceiveIngredient(id, ingredientAmount.Amount()); },
                        fmt::format("Trying to populate index {}. Can't receive ingredient of id {}", index, id));
}

void GlobalStatsManager::ConsumeIngredient(int ingredientID, int amount) {
    // An ingredient that the save does not know is passed over silently, unlike in
    // ReceiveIngredient.
    if (IngredientInventory* entry = GetPlayerSave().FindMaterial(ingredientID)) entry->RemoveIngredient(amount);
}

int GlobalStatsManager::GetIngredientAmount(Ref<IngredientSheet> ingredient) {
    const IngredientInventory* entry = GetPlayerSave().FindMaterial(ingredient->Id());
    return entry ? entry->Amount() : 0;
}

bool GlobalStatsManager::HasEnoughMaterials(int materialID, int amount) {
    const IngredientInventory* entry = GetPlayerSave().FindMaterial(materialID);
    // A missing entry counts as 0 owned, so an amount of 0 passes.
    return (entry ? entry->Amount() : 0) >= amount;
}

bool GlobalStatsManager::HasEnoughMaterials(const IngredientValue& value) {
    const IngredientInventory* entry = GetPlayerSave().FindMaterial(value.Ingredient()->Id());
    // Stricter than the overload by id: without an entry this fails even for an amount of 0.
    return entry && entry->Amount() >= value.Amount();
}

bool GlobalStatsManager::CanBeCrafted(const std::vector<IngredientValue>& recipe, int softCurrencyCost) {
    // An empty ingredient list passes, which leaves the soft currency to decide.
    return std::ranges::all_of(recipe, [](const IngredientValue& line) { return HasEnoughMaterials(line); }) &&
           HasEnoughCurrency(ECurrencyType::SoftCurrency, softCurrencyCost);
}

bool GlobalStatsManager::CanBeCrafted(Ref<WeaponRecipe> recipe) {
    // No recipe means not craftable. This test must come first, as the costs are read through the
    // reference.
    if (!recipe || !CanBeCrafted(recipe->IngredientsCost(), recipe->SoftCurrencyCost())) return false;
    // Hard currency is an extra condition that applies only to recipes with a price above 0 in it.
    return recipe->HardCurrencyCost() <= 0 ||
           HasEnoughCurrency(ECurrencyType::HardCurrency, recipe->HardCurrencyCost());
}

void GlobalStatsManager::ReceiveReward(const Reward& reward) {
    for (const DropIngredientData& row : reward.Ingredients) {
        // Rows without an ingredient are skipped. The overload by id is called directly, so an
        // unknown id throws out of here and the rest of the bundle is not granted.
        if (row.Ingredient()) ReceiveIngredient(row.Ingredient()->Id(), row.Count());
    }
    const auto receive = [](ECurrencyType type, const CurrencyDrop& drop) {
        // Every currency that is granted fires the event separately, so a bundle may notify
        // listeners several times.
        if (drop.Value() > 0) ReceiveCurrency(type, drop.Value());
    };
    receive(ECurrencyType::Allegiance, reward.AllegianceDrop);
    receive(ECurrencyType::SoftCurrency, reward.SoftCurrencyDrop);
    receive(ECurrencyType::HardCurrency, reward.HardCurrencyDrop);
    receive(ECurrencyType::KeyCurrency, reward.KeyCurrencyDrop);
    for (const WeaponDrop& row : reward.Weapons) {
        if (row.Weapon()) ReceiveWeaponRecipe(row.Weapon(), row.Quantity());
    }
    if (reward.QuorinData) ReceiveQuorin(reward.QuorinData);
}

std::shared_ptr<RuntimeWeapon> GlobalStatsManager::GetWeapon(Ref<WeaponSheet> sheet) {
    return sheet ? GetWeapon(sheet->Name()) : nullptr;
}

std::shared_ptr<RuntimeWeapon> GlobalStatsManager::GetWeapon(std::string_view nameId) {
    // Compares names, so the weapon is found even through a different sheet object of the same
    // name.
    auto found = ListSearch::FirstWhere(GetPlayerSave().RuntimeWeapons(),
                                        [&](const RuntimeWeapon& weapon) { return weapon.Sheet()->Name() == nameId; });
    if (!found) Log::Error("Weapon {} does not exist", nameId);
    return found;
}

bool GlobalStatsManager::IsAlreadyCrafted(Ref<WeaponSheet> weapon) {
    const auto record = GetWeapon(weapon);
    // A weapon without a record counts as not crafted.
    return record && record->Crafted();
}

bool GlobalStatsManager::NeedWeaponBlueprint(Ref<WeaponSheet> weapon) {
    const auto record = RecordOf(weapon);
    // True only for a known weapon that is still uncrafted and lacks its recipes; an unknown one
    // gives false.
    return record && !record->Crafted() && !record->HaveRecipes();
}

void GlobalStatsManager::ReceiveWeaponRecipe(Ref<WeaponSheet> weapon, int value) {
    const auto record = RecordOf(weapon);
    // Without a record the blueprints are dropped, and nothing is logged.
    if (!record) return;
    record->AddRecipes(value);
    // Logged after the addition, so 2 more on top of 3 with 10 needed reads [2] [5/10].
    Log::Info("{} got [{}] [{}/{}]", weapon->Name(), value, record->RecipeCount(), weapon->RecipesCountToUnlock());
}

std::shared_ptr<RuntimeQuorin> GlobalStatsManager::GetQuorin(Ref<QuorinData> data) {
    if (!data) return nullptr;
    auto found = GetPlayerSave().FindQuorin(data->Id());
    if (!found) Log::Error("Quorin {} does not exist", data->Name());
    return found;
}

std::shared_ptr<RuntimeQuorin> GlobalStatsManager::GetQuorin(int id) {
    // An empty loadout slot is a normal case and gives no error, unlike an id that is missing from
    // the save.
    if (id == Loadout::EMPTY_SLOT) return nullptr;
    auto found = GetPlayerSave().FindQuorin(id);
    if (!found) Log::Error("Quorin {} does not exist", id);
    return found;
}

void GlobalStatsManager::ReceiveQuorin(Ref<QuorinData> quorin) {
    const auto record = GetQuorin(quorin->Id());
    if (!record) return;
    // Must be read before Unlock, which would make every Quorin look already owned.
    const bool isNew = !record->IsUnlocked();
    record->Unlock();
    // Set for a repeated Quorin too, while the analytics event goes out only for a new one.
    record->SetJustUnlocked(true);
    if (isNew) GlobalAnalyticsManager::UnlockQuorin(fmt::format("{}", record->QuorinId()), GetNextLockedLevel(0));
}

int GlobalStatsManager::GetWeaponUpAllegiance(ERarity rarity, EWeaponOperation operation) {
    return Hub().powerLevelBalance->GetWeaponUpAllegiance(rarity, operation);
}

// Grants what GetWeaponUpAllegiance merely quotes, so a preview and the grant agree for the same
// rarity and operation.
int GlobalStatsManager::WeaponUpAllegiance(ERarity rarity, EWeaponOperation operation) {
    return GrantAllegiance(GetWeaponUpAllegiance(rarity, operation));
}

int GlobalStatsManager::GetQuorinUpAllegiance(int currentLevel) {
    return Hub().powerLevelBalance->GetQuorinUpAllegiance(currentLevel);
}

// Takes its amount from the getter above, so the level passed in must be the one used for the
// preview.
int GlobalStatsManager::QuorinUpAllegiance(int currentLevel) {
    return GrantAllegiance(GetQuorinUpAllegiance(currentLevel));
}

bool GlobalStatsManager::GetCharacterUnlocked(int id) { return SaveOf(id).Unlocked; }

bool GlobalStatsManager::IsCharacterMaxLevel(int character) {
    return SaveOf(character).Level >= CharacterSaveList::MAX_LEVEL;
}

bool GlobalStatsManager::CanUnlockCharacter(int character) {
    // A character already unlocked or at the top level is refused before its price is looked at.
    if (GetCharacterUnlocked(character) || IsCharacterMaxLevel(character)) return false;
    const CharacterSheet& sheet = *AllCharacters().at(character);
    return HasEnoughMaterials(sheet.UpgradeIngredient()->Id(), sheet.UnlockCount());
}

bool GlobalStatsManager::CanLevelUpCharacter(int character) {
    // Comes before the lookup below, so that the level used as an index stays under MAX_LEVEL.
    if (IsCharacterMaxLevel(character)) return false;
    const CharacterSheet& sheet = *AllCharacters().at(character);
    // The current level picks the price of the next one: at level 2 the third entry applies. A
    // list too short for the level makes at() throw.
    return HasEnoughMaterials(sheet.UpgradeIngredient()->Id(), sheet.RankUpRequirement().at(SaveOf(character).Level));
}

bool GlobalStatsManager::CanUnlockCurrentCharacter() {
    // The enum's number doubles as the character's index in the save and in AllCharacters.
    return CanUnlockCharacter(static_cast<int>(SelectedCharacter()->Character()));
}

bool GlobalStatsManager::CanLevelUpCurrentCharacter() {
    return CanLevelUpCharacter(static_cast<int>(SelectedCharacter()->Character()));
}

int GlobalStatsManager::GetCharacterByFriendshipItem(Ref<IngredientSheet> ingredientSheet) {
    // An ingredient tied to no character is logged and answered with 0, so the return value itself
    // does not signal the failure.
    if (const auto character = ingredientSheet->FriendshipCharacter()) return static_cast<int>(*character);
    Log::Error("Couldn't find that ingredient type {} getting Torvel", EnumName(ingredientSheet->IngredientType()));
    return 0;
}
