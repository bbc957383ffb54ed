#pragma once

#include "platform/purchases/purchasing_service.h"

// A store that says yes to everything after a second, and charges nothing.
class MockPurchasingService : public IPurchasingService {
public:
    void RequestProducts(const Products& products, Action<Products> onSuccess, Action<std::string> onError) override;
    void BuyProduct(const IAPProduct& product, Action<IAPProduct, IAPTransaction> onSuccess,
                    Action<IAPTransaction> onError) override;
};
