/*
 * Stands between the game and the installed purchasing service. RequestProducts answers from the
 * cache, or passes the request on and stores the reply. BuyProduct lets one purchase through and
 * shows the blocker until EndPurchase. Both callbacks it gives the service go through EndPurchase;
 * one that did not would leave the input held and later purchases refused.
 */
#include "platform/purchases/global_iap_manager.h"

#include "platform/purchases/iap_configuration.h"
#include "platform/purchases/mock_purchasing_service.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/services/blocker_service.h"
#include "progress/services/strings.h"

namespace {

constexpr const char* BlockerKey = "IAP";

}  // namespace

void GlobalIAPManager::Warmup() {
    if (!_service) _service = std::make_shared<MockPurchasingService>();
}

void GlobalIAPManager::RequestProducts(const Products& products, Action<Products> onSuccess,
                                       Action<std::string> onError) {
    const Products& wanted = products.empty() ? IAPConfiguration::Instance()->Products : products;
    Products known;
    for (const IAPProduct& product : wanted) {
        if (const auto cached = _cached.find(product.Id); cached != _cached.end()) known.push_back(cached->second);
    }
    // It is all or nothing: with 3 products wanted and 2 cached, all 3 are requested again. An
    // empty catalogue compares 0 with 0 and succeeds at once with an empty list.
    if (known.size() == wanted.size()) return onSuccess(known);

    const auto remember = [this, onSuccess](const Products& fetched) {
        for (const IAPProduct& product : fetched) _cached[product.Id] = product;
        onSuccess(fetched);
    };
    _service->RequestProducts(wanted, remember, onError);
}

void GlobalIAPManager::BuyProduct(const IAPProduct& product, Action<IAPProduct, IAPTransaction> onSuccess,
                                  Action<IAPTransaction> onError) {
    // A refused call leaves the flag and the blocker alone, as they belong to the purchase under
    // way.
    if (_isBuyingProduct) {
        return onError(
            {.TransactionState = EIAPTransactionState::FAILED, .Error = Strings::ERROR8_ALREADY_BUYING_SOMETHING});
    }
    BlockerService::Instance()->ShowBlocker(BlockerKey, false);
    // Set before the service is called, because a service can answer inside the call; set
    // afterwards, the flag would then stay true.
    _isBuyingProduct = true;

    const auto grant = [this, onSuccess](const IAPProduct& bought, const IAPTransaction& transaction) {
        // First, so that a reward which cannot be granted does not bar every later purchase.
        EndPurchase();
        GlobalStatsManager::ReceiveReward(bought.Reward);
        GlobalStatsManager::SaveGame();
        _onIAPBought.Trigger();
        onSuccess(bought, transaction);
    };
    const auto fail = [this, onError](const IAPTransaction& transaction) {
        EndPurchase();
        onError(transaction);
    };
    _service->BuyProduct(product, grant, fail);
}

void GlobalIAPManager::EndPurchase() {
    BlockerService::Instance()->HideBlocker(BlockerKey);
    _isBuyingProduct = false;
}
