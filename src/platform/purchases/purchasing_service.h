#pragma once

#include "engine/core/callback.h"
#include "platform/purchases/iap_product.h"

// A store that takes real money. Each call answers exactly once, on the main thread; an error is a text code.
class IPurchasingService {
public:
    using Products = std::vector<IAPProduct>;

    virtual ~IPurchasingService() = default;

    // Fetches what the store says about these products, above all their prices.
    virtual void RequestProducts(const Products& products, Action<Products> onSuccess, Action<std::string> onError) = 0;
    virtual void BuyProduct(const IAPProduct& product, Action<IAPProduct, IAPTransaction> onSuccess,
                            Action<IAPTransaction> onError) = 0;
};
