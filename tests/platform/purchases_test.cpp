// Real-money purchases through the mock store, from the store test screen's product views.
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/purchases/global_iap_manager.h"
#include "platform/purchases/iap_caching_service.h"
#include "platform/purchases/iap_configuration.h"
#include "platform/purchases/in_app_behaviours.h"
#include "progress/save/save_file.h"
#include "progress/services/blocker_service.h"
#include "support/game_test.h"

namespace {

std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }

class Purchases : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Each completed purchase raises the count, so the tests can tell one purchase from none
        // or two.
        GlobalIAPManager::Instance().OnIAPBought().Register([this] { ++bought; });
    }
    void OpenStore() {
        Scenes::Load("Workshop/Store");
        Step();
        Play("tap StoreTest/Tools/Open");
    }
    void Play(std::string_view script) { Driver(App()).RunScript(script); }
    static int Runes(const PlayerSave& save) { return save.GetCurrencyValue(ECurrencyType::HardCurrency); }
    static int RunesOnDisk() {
        // The file is read and parsed afresh, so this sees what was really saved and not the save
        // in memory.
        return Runes(*SaveFile::FromJson(Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName()))));
    }
    static bool InputHeld() { return BlockerService::Instance()->IsBlocking(); }

    int bought = 0;
};

// Both loading and buying take the mock store about a second. The test looks at 0.5 seconds, while
// the work is pending, and again at 1.1, when it must be done.
TEST_F(Purchases, AViewLoadsForASecondThenABuyHoldsTheInputGrantsSavesAndShowsTheReward) {
    const int runes = Runes(Save());
    OpenStore();
    Run(0.5f);
    EXPECT_TRUE(FindObject("RunePouch/Loading"));
    Run(0.6f);
    EXPECT_EQ(TextAt("RunePouch/Ready/Buy/Label"), "$0.99");
    EXPECT_EQ(TextAt("RunePouch/Ready/Quantity"), "x50");
    EXPECT_FALSE(FindObject("RunePouch/Ready/Sale"));
    EXPECT_TRUE(FindObject("StarterCrate/Ready/Sale"));

    Play("tap RunePouch/Ready/Buy");
    Run(0.5f);
    EXPECT_TRUE(InputHeld());
    // While the purchase is pending the input is held but nothing has been granted yet.
    EXPECT_EQ(Runes(Save()), runes);
    Run(0.6f);
    EXPECT_FALSE(InputHeld());
    // The runes are already on disk before the reward screen is waited for, so a player who quits
    // during the reward keeps them.
    EXPECT_EQ(RunesOnDisk(), runes + 50);
    EXPECT_EQ(bought, 1);
    Play("until shown Rewards/Continue");
    EXPECT_EQ(Runes(Save()), runes + 50);
}

TEST_F(Purchases, ASecondTapWhileBuyingIsRefusedAndTheFirstStillCompletesOnce) {
    const int runes = Runes(Save());
    OpenStore();
    Run(1.1f);
    const auto pouch = FindObject("RunePouch")->GetComponent<InAppSingleBehaviour>();
    // The handler is called directly, because the first purchase holds the input and the second
    // request has to arrive while it is still pending.
    pouch->Handle_Buy();
    pouch->Handle_Buy();
    EXPECT_EQ(TextAt("Dialog/Window/Message/Description"), "The purchase didn't go through. Please try again.");
    Run(1.1f);
    EXPECT_EQ(RunesOnDisk(), runes + 50);
    // The refusal must not disturb the purchase under way: 50 runes are granted once, not twice
    // and not never.
    EXPECT_EQ(bought, 1);
}

TEST_F(Purchases, AProductThatAsksFirstIsBoughtOnlyOnOk) {
    OpenStore();
    Run(1.1f);
    // The wait after Cancel is longer than the second a purchase takes, so a purchase started by
    // mistake would have been counted by the next check.
    Play("tap StarterCrate/Ready/Buy\nuntil shown Dialog/Window/Cancel\nexpect text Dialog/Window/Price \"$4.99\"\n"
         "tap Dialog/Window/Cancel\nwait 1.5");
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(InputHeld());
    Play("tap StarterCrate/Ready/Buy\nuntil shown Dialog/Window/Ok\ntap Dialog/Window/Ok\nwait 1.1");
    EXPECT_EQ(bought, 1);
}

TEST_F(Purchases, AnUnknownProductShowsTheErrorAndCannotBeBought) {
    const auto view = Build(R"({ "template": "workshop/in_app_product",
        "components": { "InAppSingleBehaviour": { "FetchId": "nothing" } } })");
    // One frame is enough for the error to show, where a known product spends a second loading.
    Step();
    EXPECT_EQ(TextAt("Product/Error/Text"), "The store doesn't know that offer.");
    view->GetComponent<InAppSingleBehaviour>()->Handle_Buy();
    EXPECT_EQ(TextAt("Dialog/Window/Message/Description"), "That offer is no longer available.");
    EXPECT_EQ(bought, 0);
}

TEST_F(Purchases, ProductsInTheCacheAreAnsweredAtOnce) {
    auto& store = GlobalIAPManager::Instance();
    int answers = 0;
    const auto count = [&](const std::vector<IAPProduct>& products) { answers += static_cast<int>(products.size()); };
    // An empty list asks for the whole catalogue, which has three products. The answer takes about
    // a second, so the count is still 0 straight after the call.
    store.RequestProducts({}, count, {});
    EXPECT_EQ(answers, 0);
    Run(1.1f);
    EXPECT_EQ(answers, 3);
    // The product is now cached, so the callback runs inside this call and the count goes from 3
    // to 4 without a frame passing.
    store.RequestProducts({IAPConfiguration::Find("keyRing")}, count, {});
    EXPECT_EQ(answers, 4);
}

// A store that answers when the test says so, and counts what it is asked.
class HeldStore : public IPurchasingService {
public:
    void RequestProducts(const Products& products, Action<Products> onSuccess, Action<std::string> onError) override {
        ++requests;
        // The callbacks and products are captured by value, because the test calls this after
        // RequestProducts has returned. A new request replaces the stored answer, and calling it
        // before any request would throw.
        answer = [=](bool succeeds) { succeeds ? onSuccess(products) : onError("error0_mock_error"); };
    }
    void BuyProduct(const IAPProduct&, Action<IAPProduct, IAPTransaction>, Action<IAPTransaction> onError) override {
        // The failure is reported inside the call, so the tests need no frames to pass before they
        // see it.
        onError({.TransactionState = EIAPTransactionState::FAILED, .Error = "error0_mock_error"});
    }

    int requests = 0;
    std::function<void(bool)> answer;
};

TEST_F(Purchases, TheBackgroundFetchRetriesAFailureAfterFiveSecondsAndASuccessAfterAMinute) {
    const auto store = std::make_shared<HeldStore>();
    GlobalIAPManager::Instance().SetService(store);
    Build(R"({ "components": { "IAPCachingService": {} } })");
    Step();
    EXPECT_EQ(store->requests, 1);
    // After a failure the next request is due in 5 seconds: none at 4.9, one at 5.1.
    store->answer(false);
    Run(4.9f);
    EXPECT_EQ(store->requests, 1);
    Run(0.2f);
    EXPECT_EQ(store->requests, 2);
    // After a success the wait is a minute: none at 59.8 seconds, one at 60.1.
    store->answer(true);
    Run(59.8f);
    EXPECT_EQ(store->requests, 2);
    Run(0.3f);
    EXPECT_EQ(store->requests, 3);
}

TEST_F(Purchases, AFailedPurchaseFreesTheInputGrantsNothingAndSaysSo) {
    const int runes = Runes(Save());
    OpenStore();
    Run(1.1f);
    // The store is exchanged only after the views have loaded from the mock one, since the button
    // to tap needs a product behind it.
    GlobalIAPManager::Instance().SetService(std::make_shared<HeldStore>());
    Play("tap RunePouch/Ready/Buy");
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(Runes(Save()), runes);
    EXPECT_EQ(TextAt("Dialog/Window/Message/Description"), "The purchase didn't go through. Please try again.");
    EXPECT_EQ(bought, 0);
}

TEST_F(Purchases, AnEmptyCatalogueFetchesAgainOnTheNextFrameInsteadOfAtOnce) {
    // The empty catalogue has to be in place before the fetching service is built, or its first
    // request would have products to ask for.
    WriteAsset("data/Collections/IAP Configuration.json", R"({ "type": "IAPConfiguration", "Products": [] })");
    const auto store = std::make_shared<HeldStore>();
    GlobalIAPManager::Instance().SetService(store);
    Build(R"({ "components": { "IAPCachingService": {} } })");
    // Each frame asks once, and answers itself from the empty cache: this returns at all.
    Step(3);
    EXPECT_EQ(store->requests, 0);
}

}  // namespace
