/*
 * Fills a market tile from a product and keeps the look of its buy button in step with the purse.
 * Render stores the product and draws what depends on it; while the tile is enabled, a currency
 * change redraws only the affordability. A click on either button sends the stored product out
 * through OnTryBuy, whether or not the player can pay. SetIsBought is separate: Render leaves that
 * state as it was.
 */
#include "shell/ui/common_purchase_element_controller.h"

#include "combat/damage/elements_table.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "meta/market/product.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/economy/rarity_config.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/ui/ready_look.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(CommonPurchaseElementController) {
    FIELD(_priceText);
    FIELD(_countText);
    FIELD(_productNameText);
    FIELD(_rarityImage);
    FIELD(_productIcon);
    FIELD(_weaponIcon);
    FIELD(_currencyIcon);
    FIELD(_elementIcon);
    FIELD(_buyButton);
    FIELD(_containerButton);
    FIELD(_blueprintContainer);
    FIELD(_priceContainer);
    FIELD(_soldOutContainer);
    FIELD(_layoutsToRebuild);
}

void CommonPurchaseElementController::OnCreate() {
    for (const auto& button : {_buyButton, _containerButton})
        button->OnClick().AddListener(Bind(this, &CommonPurchaseElementController::OnClick));
}

void CommonPurchaseElementController::OnEnable() {
    GlobalStatsManager::GetPlayerSave().OnCurrencyChange.AddListener(
        Bind(this, &CommonPurchaseElementController::ShowAffordability));
    // Currency changes went unheard while the tile was disabled, so the look is brought up to date
    // here.
    ShowAffordability();
}

void CommonPurchaseElementController::OnDisable() {
    // The listener is found by an equal binding, so object and method must match those in
    // OnEnable.
    GlobalStatsManager::GetPlayerSave().OnCurrencyChange.RemoveListener(
        Bind(this, &CommonPurchaseElementController::ShowAffordability));
}

// The price looks like a go only while the purse holds it; otherwise it is plain, and a press says what is missing.
void CommonPurchaseElementController::ShowAffordability() {
    // OnEnable can come before the first Render, when there is no price to compare yet.
    if (!_product) return;
    ReadyLook::Show(_buyButton->Owner(), GlobalStatsManager::HasEnoughCurrency(_product->Currency, _product->Price));
}

void CommonPurchaseElementController::OnClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    OnTryBuy.Invoke(_product);
}

void CommonPurchaseElementController::Render(Ref<Product> product) {
    _product = product;
    _rarityImage->SetColor(RarityConfig::RarityConfiguration()->GetRarityColor(product->GetItemRarity()));
    _priceText->SetText(std::to_string(product->Price));
    _currencyIcon->SetSprite(CollectionsCache::GetCurrencySheetCollection()->GetItem(product->Currency)->Icon());
    _productNameText->SetTextCode(product->GetItemNameKey());

    // Blueprints use the weapon icon and show an element; other products use the product icon. One
    // of the two images is enabled, never both.
    const bool isBlueprint = product->IsBlueprint();
    (isBlueprint ? _weaponIcon : _productIcon)->SetSprite(product->Icon);
    _weaponIcon->SetEnabled(isBlueprint);
    _productIcon->SetEnabled(!isBlueprint);
    _blueprintContainer->SetActive(isBlueprint);
    _elementIcon->Owner().SetActive(isBlueprint);
    if (isBlueprint) {
        // A blueprint needs at least one weapon in its reward. The first one gives the element,
        // whose number is the index of its sprite.
        const EElement element = product->Reward.Weapons.at(0).Weapon()->Element();
        _elementIcon->SetSprite(ConfigurationsCache::GetElementsInfo()->ElementSprites().at(static_cast<int>(element)));
    }

    const int quantity = product->GetItemQuantity();
    // A quantity of 3 reads "x3"; at 0 or less the count is hidden.
    _countText->SetText(quantity > 0 ? Format("x{0}", quantity) : "");
    _countText->Owner().SetActive(quantity > 0);
    ShowAffordability();
    // Comes last, since the new texts and the parts switched on or off can change what the layouts
    // must fit.
    RebuildLayout();
}

void CommonPurchaseElementController::SetIsBought(bool isBought) {
    _isBought = isBought;
    _priceContainer->SetActive(!isBought);
    _soldOutContainer->SetActive(isBought);
    _containerButton->SetEnabled(!isBought);
}

void CommonPurchaseElementController::RebuildLayout() {
    for (const auto& layout : _layoutsToRebuild) layout->RebuildLayout();
}
