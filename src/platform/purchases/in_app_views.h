#pragma once

#include "engine/scene/component.h"
#include "platform/purchases/iap_product.h"

class Image;
class Label;
class TextMeshLocalizer;

// How one real-money product looks: loading, ready to buy, or an error.
class AbstractInAppView : public Component {
public:
    static void Describe(TypeInfo<AbstractInAppView>& type);

    virtual void SetEmpty() = 0;
    virtual void StartFetch() = 0;
    virtual void ShowProduct(const IAPProduct& product) = 0;
    // `errorKey` is a text code.
    virtual void CantFindProduct(const std::string& errorKey) = 0;
};

// A product with its icon, name, price and, when it has them, its description, sale mark and quantity.
class FullInAppView : public AbstractInAppView {
public:
    static void Describe(TypeInfo<FullInAppView>& type);

    void SetEmpty() override { ShowLoading(); }
    void StartFetch() override { ShowLoading(); }
    void ShowProduct(const IAPProduct& product) override;
    void CantFindProduct(const std::string& errorKey) override;

private:
    void ShowLoading();
    void ShowOnly(const Ref<SceneObject>& container);

    Ref<SceneObject> LoadingContainer, ReadyContainer, ErrorContainer, BuyContainer, SaleContainer, QuantityContainer;
    Ref<Image> Icon;
    Ref<TextMeshLocalizer> Name, Description, Error;
    Ref<Label> Price, Quantity;
    bool WillAutoResizeIcon = false;
};
