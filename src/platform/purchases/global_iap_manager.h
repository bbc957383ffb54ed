#pragma once

#include <map>
#include <memory>

#include "events/event_slot.h"
#include "platform/purchases/purchasing_service.h"
#include "utils/collections/class_singleton.h"

// The one way to the real-money store. It remembers what the store has said about its products, and runs one purchase
// at a time with the input held. It grants and saves what was bought before its caller hears of it.
class GlobalIAPManager final : public ClassSingleton<GlobalIAPManager>, public IPurchasingService {
public:
    GlobalIAPManager() { Warmup(); }

    // Installs the mock, unless there is a service already.
    void Warmup();
    void SetService(std::shared_ptr<IPurchasingService> service) { _service = std::move(service); }
    void ClearCache() { _cached.clear(); }

    // No products means the whole catalogue. When all are in the cache, it answers before it returns.
    void RequestProducts(const Products& products, Action<Products> onSuccess, Action<std::string> onError) override;
    // Fails at once while another purchase is under way.
    void BuyProduct(const IAPProduct& product, Action<IAPProduct, IAPTransaction> onSuccess,
                    Action<IAPTransaction> onError) override;

    IEventRegister<>& OnIAPBought() { return _onIAPBought; }

private:
    void EndPurchase();

    std::shared_ptr<IPurchasingService> _service;
    bool _isBuyingProduct = false;
    std::map<std::string, IAPProduct> _cached;  // By Id.
    EventSlot<> _onIAPBought;
};
