#include "platform/ads/global_ads_manager.h"

#include "platform/ads/mock_ads_service.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/services/blocker_service.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"

namespace {

constexpr const char* BlockerKey = "Ads";

}  // namespace

void GlobalAdsManager::Warmup() {
    if (_service) return;
    _service = std::make_shared<MockAdsService>();
    _service->Warmup();
}

void GlobalAdsManager::LoadAd(const AdData& ad, Action<> onSuccess, Action<std::string> onError) {
    if (HasAdsToShow(ad)) return onError({});
    // The front lives as long as the game, so the retry may hold on to it.
    _service->LoadAd(ad, onSuccess, [this, ad, onSuccess, onError](const std::string&) { LoadAd(ad, onSuccess, onError); });
}

void GlobalAdsManager::ShowAd(const AdData& ad, Action<AdData> onSuccess, Action<std::string> onError) {
    if (!HasAdsToShow(ad)) {
        LoadAd(ad);
        PopupManager::Instance()->Show(Strings::ERROR_TITLE, Strings::ERROR7_AD_NOT_LOADED_YET);
        return onError({});
    }
    if (_isShowing) return;
    BlockerService::Instance()->ShowBlocker(BlockerKey, false);
    _isShowing = true;

    const auto watched = [this, ad, onSuccess](const AdData&) {
        // First, so that a reward which cannot be granted leaves neither the input held nor the front stuck.
        EndShowing();
        GlobalStatsManager::ReceiveReward(ad.Reward);
        GlobalStatsManager::SaveGame();
        onSuccess(ad);
        LoadAd(ad);
    };
    const auto failed = [this, ad, onError](const std::string& error) {
        EndShowing();
        PopupManager::Instance()->Show(Strings::ERROR_TITLE, error);
        onError(error);
        LoadAd(ad);
    };
    _service->ShowAd(ad, watched, failed);
}

void GlobalAdsManager::EndShowing() {
    _isShowing = false;
    BlockerService::Instance()->HideBlocker(BlockerKey);
}
