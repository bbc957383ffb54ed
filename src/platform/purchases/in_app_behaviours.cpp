/*
 * Drives the buying of catalogue products from a view and a buy button. A fetch looks the id up in
 * the configuration, asks the store through GlobalIAPManager, and ends in Show or CantFind. These
 * two keep `_product`, the button and the view in step: a product that can be bought, or a null
 * one with an error. Buying starts from `_product`, and a group can drive several single
 * behaviours by index.
 */
#include "platform/purchases/in_app_behaviours.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/market/reward_screen_manager.h"
#include "platform/purchases/global_iap_manager.h"
#include "platform/purchases/iap_configuration.h"
#include "platform/purchases/iap_popup_manager.h"
#include "platform/purchases/in_app_views.h"
#include "progress/audio/sound.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"

REGISTER_TYPE(InAppSingleBehaviour) {
    FIELD(FetchId);
    FIELD(AutoFetch);
    FIELD(IsControlledByGroup);
    FIELD(InAppSingle);
    FIELD(BuyButton);
    FIELD(OnSuccess);
    FIELD(_layoutsToRebuild);
    METHOD(Handle_Buy);
}

AbstractInAppView& InAppSingleBehaviour::View() const { return *InAppSingle; }

void InAppSingleBehaviour::OnCreate() { BuyButton->OnClick().AddListener(Bind(this, &InAppSingleBehaviour::Handle_Buy)); }

// A behaviour in a group leaves before it touches its view, because the group's own OnEnable fills
// it. Otherwise a product kept from an earlier fetch is shown again without asking the store.
void InAppSingleBehaviour::OnEnable() {
    if (IsControlledByGroup) return;
    if (!AutoFetch) return SetEmpty();
    if (_product.IsNull()) return Fetch();
    InAppSingle->ShowProduct(_product);
}

void InAppSingleBehaviour::Fetch(const std::string& id) {
    FetchId = id;
    Fetch();
}

void InAppSingleBehaviour::Fetch() {
    InAppSingle->StartFetch();
    // Stays off until Show turns it on, so the button cannot start a purchase while the store is
    // still answering.
    BuyButton->SetInteractable(false);
    const IAPProduct product = IAPConfiguration::Find(FetchId);
    // An id that the configuration does not know ends here, and no request is sent.
    if (product.IsNull()) return CantFind(Strings::ERROR4_PRODUCT_NONEXISTENT_KEY);
    const auto onFetched = [this](const std::vector<IAPProduct>& products) {
        // front() on an empty vector is undefined, so an empty answer becomes an error. One
        // product was asked for, so the first is the one wanted.
        if (products.empty()) return CantFind(Strings::ERROR5_NO_PRODUCTS_TO_FETCH);
        Show(products.front());
    };
    GlobalIAPManager::Instance().RequestProducts({product}, Bind(this, onFetched),
                                                 Bind(this, [this](const std::string& error) { CantFind(error); }));
}

void InAppSingleBehaviour::Show(const IAPProduct& product) {
    if (product.IsNull()) return CantFind(Strings::ERROR3_NULL_PRODUCT_RENDER);
    _product = product;
    BuyButton->SetInteractable(true);
    InAppSingle->ShowProduct(_product);
}

void InAppSingleBehaviour::CantFind(const std::string& errorKey) {
    _product = {};
    BuyButton->SetInteractable(false);
    InAppSingle->CantFindProduct(errorKey);
}

void InAppSingleBehaviour::SetEmpty() { InAppSingle->SetEmpty(); }

void InAppSingleBehaviour::Handle_Buy() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // SetEmpty does not touch the button, so a click can come before any product was shown.
    if (_product.IsNull()) {
        return PopupManager::Instance()->Show(Strings::ERROR_TITLE, Strings::ERROR1_CANT_BUY_PRODUCT_IS_NULL);
    }
    if (_product.HasPopup) {
        // The purchase is handed over as a callback, so it waits for the popup to call it.
        return IAPPopupManager::Instance()->Show(_product, Bind(this, &InAppSingleBehaviour::BuyProduct));
    }
    BuyProduct();
}

void InAppSingleBehaviour::BuyProduct() {
    const auto onBought = [this](const IAPProduct& bought, const IAPTransaction&) {
        // Shown before the listeners run, so that Product() already gives them the store's answer.
        Show(bought);
        OnSuccess.Invoke();
        if (!bought.Reward.IsEmpty()) RewardScreenManager::Instance()->Open(bought.Reward);
    };
    const auto onFailed = [](const IAPTransaction& transaction) {
        Log::Info("A purchase did not go through: {}", transaction.Error);
        PopupManager::Instance()->Show(Strings::ERROR_TITLE, Strings::ERROR2_CANT_BUY_PRODUCT_UNKNOWN);
    };
    GlobalIAPManager::Instance().BuyProduct(_product, Bind(this, onBought), onFailed);
}

void InAppSingleBehaviour::RebuildLayout() {
    for (const auto& layout : _layoutsToRebuild) {
        // Null entries in the list are skipped.
        if (layout) layout->RebuildLayout();
    }
}

REGISTER_TYPE(InAppMultiBehaviour) {
    FIELD(FetchIds);
    FIELD(AutoFetch);
    FIELD(Behaviours);
    FIELD(Container);
    FIELD(ToClone);
}

void InAppMultiBehaviour::OnEnable() {
    if (!AutoFetch) {
        for (const auto& behaviour : Behaviours) behaviour->SetEmpty();
        return;
    }
    // Ids and views pair up by index. With three ids and two views, the first two ids are fetched
    // and the third is only reported below.
    for (size_t i = 0; i < FetchIds.size() && i < Behaviours.size(); ++i) Behaviours[i]->Fetch(FetchIds[i]);
    if (FetchIds.size() > Behaviours.size()) Log::Error("{} has fewer product views than ids", Owner().Path());
}
