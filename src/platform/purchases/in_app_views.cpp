/*
 * Shows one product in one of three states: loading, ready or error. Each public call ends up in
 * ShowOnly, which turns on the container of that state and turns off the other two, so the states
 * cannot overlap.
 */
#include "platform/purchases/in_app_views.h"

#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "engine/text/format.h"

REGISTER_TYPE(AbstractInAppView) {}

REGISTER_TYPE(FullInAppView) {
    BASE(AbstractInAppView);
    FIELD(LoadingContainer);
    FIELD(ReadyContainer);
    FIELD(ErrorContainer);
    FIELD(BuyContainer);
    FIELD(SaleContainer);
    FIELD(QuantityContainer);
    FIELD(Icon);
    FIELD(Name);
    FIELD(Description);
    FIELD(Error);
    FIELD(Price);
    FIELD(Quantity);
    FIELD(WillAutoResizeIcon);
}

void FullInAppView::ShowOnly(const Ref<SceneObject>& container) {
    for (const auto& part : {LoadingContainer, ReadyContainer, ErrorContainer}) part->SetActive(part == container);
}

void FullInAppView::ShowLoading() { ShowOnly(LoadingContainer); }

void FullInAppView::ShowProduct(const IAPProduct& product) {
    // Name and Description may be left unset in a layout, but Price, Icon, SaleContainer and
    // BuyContainer are used unchecked and must be wired.
    if (Name) Name->SetTextCode(product.Name);
    if (Description) Description->SetTextCode(product.DetailsKey);
    ShowOnly(ReadyContainer);
    Price->SetText(product.LocalizedPrice);
    Icon->SetSprite(product.Icon);
    // Comes after SetSprite, because the native size is that of the sprite now set.
    if (WillAutoResizeIcon) Icon->SetNativeSize();
    SaleContainer->SetActive(product.IsInSale);
    BuyContainer->SetActive(true);
    // Only the quantity may follow this return. A quantity of 25 reads "x25".
    if (!QuantityContainer) return;
    QuantityContainer->SetActive(product.CanShowQuantity);
    if (product.CanShowQuantity) Quantity->SetText(Format("x{0}", product.GetQuantity()));
}

void FullInAppView::CantFindProduct(const std::string& errorKey) {
    ShowOnly(ErrorContainer);
    Error->SetTextCode(errorKey);
}
