/*
 * Runs a test screen that opens and closes, signs in or out of the play centre, and shows an
 * advert with its reward. OnStart wires the buttons and OnEnable hides the screen. Opening it asks
 * for the advert under AdId, the same id that the advert button later shows.
 */
#include "platform/purchases/testing_in_app_purchases.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/market/reward_screen_manager.h"
#include "platform/ads/ads_configuration.h"
#include "platform/ads/global_ads_manager.h"
#include "platform/services/play_center_manager.h"
#include "progress/hub/local_save.h"

REGISTER_TYPE(TestingInAppPurchases) {
    FIELD(OpenButton);
    FIELD(CloseButton);
    FIELD(LoginButton);
    FIELD(AdsButton);
    FIELD(Screen);
    FIELD(BlockerPanel);
    FIELD(AdId);
}

void TestingInAppPurchases::OnStart() {
    OpenButton->OnClick().AddListener(Bind(this, &TestingInAppPurchases::Handle_Open));
    CloseButton->OnClick().AddListener(Bind(this, &TestingInAppPurchases::Handle_Close));
    LoginButton->OnClick().AddListener(Bind(this, &TestingInAppPurchases::Handle_Login));
    AdsButton->OnClick().AddListener(Bind(this, &TestingInAppPurchases::Handle_Ads));
    BlockerPanel->SetActive(false);
    EnsureLocalSave();
}

void TestingInAppPurchases::OnEnable() { Screen->SetActive(false); }

// Set on each update, so the advert button does not stay disabled if something else turns it off.
void TestingInAppPurchases::Update() { AdsButton->SetInteractable(true); }

void TestingInAppPurchases::Handle_Open() {
    Screen->SetActive(true);
    // Loading begins when the screen opens, ahead of the click that shows the advert.
    GlobalAdsManager::Instance().LoadAd(AdsConfiguration::Find(AdId));
}

void TestingInAppPurchases::Handle_Close() { Screen->SetActive(false); }

void TestingInAppPurchases::Handle_Login() {
    const auto account = PlayCenterManager::Instance();
    // One button does both jobs, chosen by the connection state at the moment of the click.
    if (account->IsConnected()) {
        account->Disconnect();
    } else {
        account->Connect();
    }
}

void TestingInAppPurchases::Handle_Ads() {
    // The reward screen opens from ShowAd's callback, not straight after the call.
    GlobalAdsManager::Instance().ShowAd(AdsConfiguration::Find(AdId), [](const AdData& ad) {
        RewardScreenManager::Instance()->Open(ad.Reward);
    });
}
