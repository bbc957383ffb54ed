#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/system/date_time.h"
#include "progress/economy/reward.h"

NAMED_ENUM(EIAPPlatform, ANDROID, IOS);
NAMED_ENUM(EIAPTransactionState, PURCHASED, FAILED, RESTORED, REFUNDED);
NAMED_ENUM(EIAPTransactionVerificationState, NOT_CHECKED, SUCCESS, FAILED);

// What one platform's store calls a product.
struct IAPPlatform {
    static void Describe(TypeInfo<IAPPlatform>& type);

    EIAPPlatform Platform = EIAPPlatform::ANDROID;
    std::string Key;
};

// Something sold for real money: an entry of the catalogue, and also a store's answer about it. `IAPProduct{}` is no
// product.
struct IAPProduct {
    static void Describe(TypeInfo<IAPProduct>& type);

    bool IsNull() const { return Id.empty(); }
    // Empty when that store does not sell it.
    std::string GetKeyOfPlatform(EIAPPlatform platform) const;
    std::string GetCurrentPlatformKey() const { return GetKeyOfPlatform(EIAPPlatform::ANDROID); }
    int GetQuantity() const { return Reward.GetQuantity(); }

    std::string Id;
    int UnlockedAtLevel = 0;
    Ref<Sprite> Icon;
    bool IsInSale = false;
    std::string Name;       // A text code.
    bool HasPopup = false;  // Whether the player is asked before it is bought.
    std::string DetailsKey;
    Ref<Sprite> DetailsIcon;
    bool IsConsumable = false;
    // A real store fills in these four.
    float Price = 0;
    std::string LocalizedPrice;
    std::string CurrencyCode;
    std::string CurrencySymbol;
    bool IsBundle = false;
    bool CanShowQuantity = false;
    std::string Key;  // What a transaction calls it.
    ::Reward Reward;
    std::vector<IAPPlatform> PlatformKeys;
};

// A store's record of one purchase, or of the attempt.
struct IAPTransaction {
    std::string ProductIdentifier{};
    DateTime TransactionDateUTC{};
    DateTime TransactionDateLocal{};
    std::string TransactionIdentifier{};
    std::string TransactionReceipt{};
    EIAPTransactionState TransactionState = EIAPTransactionState::PURCHASED;
    EIAPTransactionVerificationState VerificationState = EIAPTransactionVerificationState::NOT_CHECKED;
    std::string Error{};  // A text code.
    std::string RawPurchaseData{};
};
