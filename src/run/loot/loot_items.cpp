/*
 * Gives each kind of loot its look, its sound and its effects. A constructor picks the sprite from
 * a configuration or a sheet, Collect sends the item's data through a StaticEventRouter event, and
 * AddToInventory later passes it to GlobalStatsManager under ErrorHandler::Watch. Ammunition,
 * medkits and vampirism health do not override the latter, so their effect depends on the event
 * alone.
 */
#include "run/loot/loot_items.h"

#include "enemies/power_ups/power_up_data.h"
#include "engine/graphics/sprite.h"
#include "platform/error_handler.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/economy/ingredient_value.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/loot_configuration.h"
#include "run/static_event_router.h"

namespace {

Ref<CurrencySheet> SheetOf(ECurrencyType currency) {
    return CollectionsCache::GetCurrencySheetCollection()->GetItem(currency);
}

}  // namespace

// The sprite is fixed here by the ammunition type and travels with the pickup event.
LootAmmo::LootAmmo(EAmmoType ammoType, float amount)
    : LootBase(ELootType::Ammo, ConfigurationsCache::GetAmmoConfiguration()->GetSprite(ammoType)),
      _ammoType(ammoType),
      _recoveryPercentage(amount) {}

std::string LootAmmo::GetSoundClip() const { return Sound::Instance()->PickUpAmmo; }

void LootAmmo::Collect() const {
    StaticEventRouter::OnCollectLootAmmo().Trigger({_ammoType, _recoveryPercentage, GetSprite()});
}

LootMedkit::LootMedkit() : LootBase(ELootType::Health, ConfigurationsCache::GetAmmoConfiguration()->MedKitSprite()) {}

std::string LootMedkit::GetSoundClip() const { return Sound::Instance()->PickUpHealth; }

void LootMedkit::Collect() const { StaticEventRouter::OnCollectLootMedkit().Trigger({}); }

// Reads the sheet at once for rarity and picture, so it needs a real one.
LootIngredient::LootIngredient(Ref<IngredientSheet> sheet, int amount)
    : LootBase(ELootType::Ingredient, ConfigurationsCache::GetLootConfiguration()->GetSprite(sheet->Rarity())),
      _rarity(sheet->Rarity()),
      _amount(amount),
      _sheet(sheet) {}

std::string LootIngredient::GetSoundClip() const { return _sheet->PickUpSound(); }

// Sends the rarity and the amount but not the sheet, so the event does not tell which ingredient
// it is.
void LootIngredient::Collect() const {
    StaticEventRouter::OnCollectLootIngredient().Trigger({_rarity, _amount, GetSprite()});
}

void LootIngredient::AddToInventory() const {
    // Arguments are evaluated before the call, so the message is built even when the grant
    // succeeds; the check in it keeps an empty sheet from being followed there.
    ErrorHandler::Watch(
        [this] { GlobalStatsManager::ReceiveIngredient(IngredientValue(_sheet, _amount)); },
        fmt::format("Error receiving ingredient [Sheet id: {}]", _sheet ? std::to_string(_sheet->Id()) : "-"));
}

LootRecipe::LootRecipe(Ref<WeaponSheet> weapon, int count)
    : LootBase(ELootType::Recipe, ConfigurationsCache::GetLootConfiguration()->GetSprite(weapon)),
      _weapon(weapon),
      _count(count) {}

std::string LootRecipe::GetSoundClip() const { return Sound::Instance()->PickUpBlueprint; }

// The count is left out of the event; it matters in AddToInventory.
void LootRecipe::Collect() const { StaticEventRouter::OnCollectLootRecipe().Trigger({_weapon, GetSprite()}); }

void LootRecipe::AddToInventory() const {
    ErrorHandler::Watch(
        [this] { GlobalStatsManager::ReceiveWeaponRecipe(_weapon, _count); },
        fmt::format("Error receiving weapon [Weapon Id: {}]", _weapon ? std::to_string(_weapon->ID()) : "-"));
}

// Unlike its siblings, it takes its loot type from data, the currency's sheet, so GetType can
// differ from one currency to another.
LootCurrency::LootCurrency(ECurrencyType currencyType, int amount)
    : LootBase(SheetOf(currencyType)->LootType(), SheetOf(currencyType)->Icon()),
      _currencyType(currencyType),
      _amount(amount) {}

std::string LootCurrency::GetSoundClip() const {
    switch (_currencyType) {
        case ECurrencyType::SoftCurrency: return Sound::Instance()->PickUpBounty;
        case ECurrencyType::HardCurrency: return Sound::Instance()->PickUpRune;
        case ECurrencyType::Allegiance: return Sound::Instance()->PickUpVelmarPoints;
        // Leaves the switch for the empty clip below, as this currency has no sound here.
        case ECurrencyType::KeyCurrency: break;
    }
    return {};
}

void LootCurrency::Collect() const {
    StaticEventRouter::OnCollectLootCurrency().Trigger({_currencyType, _amount, GetSprite()});
}

// Grants this item's own amount: a total of 120 that was dropped as 50, 50 and 20 needs three such
// grants.
void LootCurrency::AddToInventory() const {
    ErrorHandler::Watch([this] { GlobalStatsManager::ReceiveCurrency(_currencyType, _amount); },
                        fmt::format("Error receiving currency [Type: {} Amount: {}]", EnumName(_currencyType), _amount));
}

LootQuorin::LootQuorin(Ref<QuorinData> quorin)
    : LootBase(ELootType::Quorin, ConfigurationsCache::GetLootConfiguration()->QuorinIcon()), _quorin(quorin) {}

// Shares the blueprint sound.
std::string LootQuorin::GetSoundClip() const { return Sound::Instance()->PickUpBlueprint; }

void LootQuorin::Collect() const { StaticEventRouter::OnCollectLootQuorin().Trigger({_quorin}); }

void LootQuorin::AddToInventory() const {
    ErrorHandler::Watch(
        [this] { GlobalStatsManager::ReceiveQuorin(_quorin); },
        fmt::format("Error receiving Quorin [Quorin Id: {}]", _quorin ? std::to_string(_quorin->Id()) : "-"));
}

// The picture is taken once here, while GetSoundClip goes back to the power-up on each call.
LootVampirismHealth::LootVampirismHealth(Ref<PowerUpData> powerUp)
    : LootBase(ELootType::VampirismHealth, powerUp->VampirismDrop()->Icon()), _powerUp(powerUp) {}

std::string LootVampirismHealth::GetSoundClip() const { return _powerUp->VampirismDrop()->PickUpSound(); }

void LootVampirismHealth::Collect() const { StaticEventRouter::OnCollectLootVampirismHealth().Trigger({_powerUp}); }
