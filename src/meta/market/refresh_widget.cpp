/*
 * Draws the time left of one refreshable and handles the press that renews it early. While
 * enabled, it hears renewals and ticks from the refreshables service and currency changes from the
 * save, and redraws the part concerned. The look of the button and the press both ask
 * GetRefreshCost, so they follow the same count of refreshes. A press that goes through, by purse
 * or by advert, ends in SendIncrement.
 */
#include "meta/market/refresh_widget.h"

#include "engine/reflection/describe.h"
#include "engine/system/time_span.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/quests/main_quest_stats.h"
#include "platform/ads/global_ads_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/refreshables/refresh_save.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/player_save.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"
#include "shell/ui/ready_look.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(RefreshWidget) {
    FIELD(RefreshableId);
    FIELD(AdId);
    FIELD(Timer);
    FIELD(RefreshButton);
    FIELD(Price);
    FIELD(Icon);
    FIELD(PriceContainer);
    FIELD(AdContainer);
    FIELD(FreeContainer);
    FIELD(FreeLabel);
}

void RefreshWidget::OnCreate() {
    RefreshLocalization();
    if (RefreshButton) RefreshButton->OnClick().AddListener(Bind(this, &RefreshWidget::Handle_ClickRefresh));
    GlobalAdsManager::Instance().LoadAd(AdsConfiguration::Find(AdId));
    _adData = AdsConfiguration::Find(AdId);
    _refreshable = RefreshablesConfiguration::Instance()->Get(RefreshableId);
}

void RefreshWidget::RefreshLocalization() {
    _localizedStockRefreshesIn = RefreshablesService::Instance()->GetRefreshableLocalizedLabel(_refreshable);
    if (FreeLabel) FreeLabel->SetText(RosettaStone::GetText(Strings::FREE));
}

void RefreshWidget::OnEnable() {
    // The label may have been built for another language or before the refreshable was known, so
    // it is built again before the first tick uses it.
    RefreshLocalization();
    RefreshManualButton();
    const auto service = RefreshablesService::Instance();
    service->RegisterToRefresh(_validator, Bind(this, &RefreshWidget::UpdateScreen));
    service->RegisterToTick(_validator, Bind(this, &RefreshWidget::UpdateTick));
    GlobalStatsManager::GetPlayerSave().OnCurrencyChange.AddListener(Bind(this, &RefreshWidget::RefreshManualButton));
}

void RefreshWidget::OnDisable() {
    // The validator covers the two registrations made with the service. The currency listener was
    // added without it and has to be taken off by itself.
    _validator.Void();
    GlobalStatsManager::GetPlayerSave().OnCurrencyChange.RemoveListener(Bind(this, &RefreshWidget::RefreshManualButton));
}

void RefreshWidget::Update() {
    // The cost is asked for last, so a widget without a button does not work it out on every
    // frame.
    if (_refreshable.Exists() && RefreshButton && GetRefreshCost().IsAd) RefreshButton->SetInteractable(true);
}

ManualRefreshCost RefreshWidget::GetRefreshCost() const {
    const int count = GlobalStatsManager::GetPlayerSave().Refreshables().GetRefreshCount(RefreshableId);
    const int free = RefreshablesConfiguration::Instance()->Get(RefreshableId).FreeUsesPerDay;
    // Free uses come off the count before the table of costs is read. With 2 free uses, a count of
    // 1 gives step 0 marked as free, a count of 2 gives step 0 at its cost, and a count of 5 gives
    // step 3.
    return RefreshablesConfiguration::Instance()->GetCost(std::max(0, count - free), free > 0 && count < free);
}

void RefreshWidget::RefreshManualButton() {
    if (IgnoreManualRefresh()) return;
    const ManualRefreshCost cost = GetRefreshCost();
    // All three looks go off first, so a blocked refresh shows none of them and the paths below
    // switch on just one.
    for (const auto& look : {PriceContainer, AdContainer, FreeContainer}) {
        if (look) look->SetActive(false);
    }
    if (cost.IsBlocked) {
        RefreshButton->SetInteractable(false);
        return;
    }
    RefreshButton->SetInteractable(true);
    // Free and advert refreshes keep this ready look; the priced path at the end replaces it
    // according to the purse.
    ReadyLook::Show(RefreshButton->Owner(), true);
    if (RefreshablesConfiguration::Instance()->HasFreeUses(RefreshableId)) {
        FreeContainer->SetActive(true);
        return;
    }
    // Priced as nothing in a currency, an advert would read as a free refresh: it shows its own look.
    if (cost.IsAd && AdContainer) {
        AdContainer->SetActive(true);
        return;
    }
    PriceContainer->SetActive(true);
    // Priced beyond the purse, it looks plain and stays pressable, to say what is missing.
    ReadyLook::Show(RefreshButton->Owner(), GlobalStatsManager::HasEnoughCurrency(cost.Currency, cost.Value));
    Price->SetText(std::to_string(cost.Value));
    Icon->SetSprite(CollectionsCache::GetCurrencySheetCollection()->GetItem(cost.Currency)->Icon());
}

void RefreshWidget::UpdateScreen(const Refreshable& refreshable) {
    // The service reports on other refreshables too, so the id decides whether this button is
    // concerned.
    if (refreshable.Id == RefreshableId) RefreshManualButton();
}

void RefreshWidget::UpdateTick(const Refreshable& refreshable, TimeSpan left) {
    if (refreshable.Id == RefreshableId && Timer)
        Timer->SetText(RefreshablesService::Instance()->Format(_localizedStockRefreshesIn, left));
}

void RefreshWidget::Handle_ClickRefresh() {
    StringSoundExtension::Play(Sound::Instance()->Refresh);
    // The cost is worked out again at the press, not remembered from the last redraw.
    const ManualRefreshCost cost = GetRefreshCost();
    if (cost.IsBlocked) return;
    if (cost.IsAd) {
        // The count goes up in the callback, not here, so showing the advert does not renew the
        // stock by itself.
        GlobalAdsManager::Instance().ShowAd(_adData, Bind(this, [this](const AdData&) { SendIncrement(); }));
    } else if (GlobalStatsManager::HasEnoughCurrency(cost.Currency, cost.Value)) {
        // The purse is checked before anything is taken, because a price beyond it leaves the
        // button pressable.
        GlobalStatsManager::ConsumeCurrency(cost.Currency, cost.Value);
        SendIncrement();
    } else {
        // Any currency other than the soft one gets the message for the hard one.
        PopupManager::Instance()->Show(Strings::CANT_REFRESH_TITLE, cost.Currency == ECurrencyType::SoftCurrency
                                                                        ? Strings::NOT_ENOUGH_SOFT
                                                                        : Strings::NOT_ENOUGH_HARD);
    }
}

// Only a refresh that happens counts towards the quests: a refused press or a failed advert does not.
void RefreshWidget::SendIncrement() {
    RefreshablesService::Instance()->Increment(_refreshable);
    MainQuestStats& quests = GlobalStatsManager::GetPlayerSave().GetMainQuestStats();
    // Just these two ids have a quest counter; another refreshable is renewed without touching the
    // quests.
    if (RefreshableId == "patrols") {
        quests.PatrolsRefreshed().PlusOne();
    } else if (RefreshableId == "store") {
        quests.StoresRefreshed().PlusOne();
    }
}
