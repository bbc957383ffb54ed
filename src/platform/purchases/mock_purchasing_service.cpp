/*
 * Stands in for a store by passing each request to MockReply with a successful answer; the error
 * callbacks are not used.
 */
#include "platform/purchases/mock_purchasing_service.h"

#include "platform/services/mock_services.h"

void MockPurchasingService::RequestProducts(const Products& products, Action<Products> onSuccess, Action<std::string>) {
    // Captured by value, because the reply runs after this call has returned and its reference
    // parameter may be gone.
    MockReply::Send([products, onSuccess] { onSuccess(products); });
}

void MockPurchasingService::BuyProduct(const IAPProduct& product, Action<IAPProduct, IAPTransaction> onSuccess,
                                       Action<IAPTransaction>) {
    MockReply::Send([product, onSuccess] {
        onSuccess(product, {.ProductIdentifier = product.Key,
                            .TransactionState = EIAPTransactionState::PURCHASED,
                            .VerificationState = EIAPTransactionVerificationState::SUCCESS});
    });
}
