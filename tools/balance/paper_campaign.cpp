/*
 * Moves the loaded save through the campaign without running a fight. A win takes the stage's loot
 * and its end chest, unlocks the following stage and then spends, weapons before characters. The
 * next stage is worked out from the unlocks in the save, so the unlock is what carries AdvanceTo
 * forward. No state is kept here: everything is read from and written to the save and its manager.
 */
#include "balance/paper_campaign.h"

#include "progress/characters/character_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/static_loot_element.h"

namespace {
using Hub = GlobalStatsManager;

// A stage's currencies are shared out evenly among its enemies, and the remainder is lost.
constexpr int UsualRemainder = 15;

void Take(const StaticLootElement& table, bool isSharedOut) {
    const auto receive = [&](ECurrencyType type, const CurrencyDrop& drop) {
        // The least drop counts, less the remainder when it is shared out: a minimum of 40 gives
        // 25, and one of 10 gives 0 instead of a negative amount.
        Hub::ReceiveCurrency(type, std::max(0, drop.Min() - (isSharedOut ? UsualRemainder : 0)));
    };
    receive(ECurrencyType::Allegiance, table.AllegianceDrop());
    receive(ECurrencyType::SoftCurrency, table.SoftCurrencyDrop());
    receive(ECurrencyType::HardCurrency, table.HardCurrencyDrop());
    receive(ECurrencyType::KeyCurrency, table.KeyCurrencyDrop());
    for (const auto& row : table.Ingredients()) {
        // A row that can fail to drop is taken as never dropping.
        if (row.DropChance() >= 1) Hub::ReceiveIngredient(row.Ingredient()->Id(), row.Min());
    }
    for (const auto& row : table.Weapons()) {
        if (row.DropChance() >= 1)
            Hub::ReceiveWeaponRecipe(row.Weapon(), isSharedOut ? ToInt(row.Range().x) : row.Max());
    }
}

// Takes the cost without asking whether the save can bear it, so callers check CanCraft or
// CanRankUp first.
void Pay(const WeaponRecipe& recipe) {
    Hub::ConsumeCurrency(ECurrencyType::SoftCurrency, recipe.SoftCurrencyCost());
    for (const auto& cost : recipe.IngredientsCost()) Hub::ConsumeIngredient(cost.Ingredient()->Id(), cost.Amount());
}

// One weapon of each rarity for each slot, and then ranks for what is carried.
void ImproveSlot(PlayerSave& save, int slot) {
    // The first character's weapon stands for everyone's, which holds after one call, as the loop
    // below gives all characters the same one.
    auto carried = Hub::GetWeapon(save.GetLoadout(0, slot));
    for (const auto& weapon : save.RuntimeWeapons()) {
        const WeaponSheet& sheet = *weapon->Sheet();
        // The comparison is with the weapon carried at this point of the loop, so several may be
        // crafted in one call, each rarer than the last. Once a rarer one is carried, a lesser one
        // later in the list is passed over. CanCraft is asked for each weapon anew, because every
        // craft before it has used up means.
        const bool isBetter = sheet.Rarity() > carried->Sheet()->Rarity() || carried->Sheet()->InitialWeapon();
        if (static_cast<int>(sheet.WeaponType()) != slot || !isBetter || weapon->Crafted() || !weapon->CanCraft())
            continue;
        Pay(*sheet.CraftRecipe());
        weapon->Craft();
        carried = weapon;
    }
    for (int character = 0; character < CharacterSaveList::CHARACTER_COUNT; ++character) {
        save.SetEquipment(character, slot, carried->Sheet());
    }
    // At most one rank is bought per slot and call, and none for an initial weapon.
    if (!carried->Sheet()->InitialWeapon() && carried->CanRankUp()) {
        Pay(*carried->RankUpRecipe());
        carried->RankUp();
    }
}

void Befriend(CharacterSave& character) {
    // The character's enum value doubles as its position in the list of sheets.
    const int index = static_cast<int>(character.Character);
    const CharacterSheet& sheet = *Hub::AllCharacters().at(index);
    if (!character.Unlocked && Hub::CanUnlockCharacter(index)) {
        Hub::ConsumeIngredient(sheet.UpgradeIngredient()->Id(), sheet.UnlockCount());
        character.UnlockNow();
    } else if (character.Unlocked && Hub::CanLevelUpCharacter(index)) {
        // The price is looked up by the present level, so it has to be paid before LevelUp. A
        // character gets one step per call, either the unlock or a single level.
        Hub::ConsumeIngredient(sheet.UpgradeIngredient()->Id(), sheet.RankUpRequirement().at(character.Level));
        character.LevelUp();
    }
}
}  // namespace

// The stage before the first locked one: with position 3 locked next, this is 2.
int PaperCampaign::NextStage() { return Hub::GetNextLockedLevel(0) - 1; }

void PaperCampaign::WinNextStage() {
    PlayerSave& save = Hub::GetPlayerSave();
    const int index = NextStage();
    const StageData& stage = *Hub::AllStages().at(index);
    Take(*stage.StaticLoot(), stage.GameMode() != EGameMode::boss);
    Take(*stage.EndChestLoot(), false);
    // Without this, NextStage would stay the same and AdvanceTo would never end. The access throws
    // if the list has no entry after this stage.
    save.GetStageUnlockFromDificulty(0).at(index + 1) = true;
    Spend();
}

void PaperCampaign::Spend() {
    PlayerSave& save = Hub::GetPlayerSave();
    // Earlier slots have the first claim on what the save holds.
    for (int slot = 0; slot < PlayerSave::LOADOUT_COUNT; ++slot) ImproveSlot(save, slot);
    for (const auto& character : save.GetCharacterSaveList().CharacterSaves()) Befriend(*character);
}

// A save that is already at or past the stage is left as it is.
void PaperCampaign::AdvanceTo(int stage) {
    while (NextStage() < stage) WinNextStage();
}
