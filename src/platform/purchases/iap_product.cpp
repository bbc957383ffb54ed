/*
 * Registers the fields of the two product structs for reflection and finds a product's key for one
 * store platform.
 */
#include "platform/purchases/iap_product.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(IAPPlatform) {
    FIELD(Platform);
    FIELD(Key);
}

REGISTER_TYPE(IAPProduct) {
    FIELD(Id);
    FIELD(UnlockedAtLevel);
    FIELD(Icon);
    FIELD(IsInSale);
    FIELD(Name);
    FIELD(HasPopup);
    FIELD(DetailsKey);
    FIELD(DetailsIcon);
    FIELD(IsConsumable);
    FIELD(Price);
    FIELD(LocalizedPrice);
    FIELD(CurrencyCode);
    FIELD(CurrencySymbol);
    FIELD(IsBundle);
    FIELD(CanShowQuantity);
    FIELD(Key);
    FIELD(Reward);
    FIELD(PlatformKeys);
}

std::string IAPProduct::GetKeyOfPlatform(EIAPPlatform platform) const {
    // A linear search in which the first entry for a platform wins. A product with no entry gives
    // an empty key, as its declaration promises.
    const auto entry = std::ranges::find(PlatformKeys, platform, &IAPPlatform::Platform);
    return entry == PlatformKeys.end() ? "" : entry->Key;
}
