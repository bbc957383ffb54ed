#pragma once

#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;
class Product;
class RectTransform;
class TextMeshLocalizer;

// A product's tile in the market. It shows what is on offer at what price, and reports a tap; buying is up to the
// market. The template is ui/product_tile.
class CommonPurchaseElementController : public Component {
public:
    static void Describe(TypeInfo<CommonPurchaseElementController>& type);

    void Render(Ref<Product> product);
    void Refresh() { Render(_product); }
    void SetIsBought(bool isBought);
    bool IsBought() const { return _isBought; }
    Ref<Product> CurrentProduct() const { return _product; }
    void RebuildLayout();

    WiredEvent<Ref<Product>> OnTryBuy;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowAffordability();
    void OnClick();

    Ref<Label> _priceText;
    Ref<Label> _countText;
    Ref<TextMeshLocalizer> _productNameText;
    Ref<Image> _rarityImage;
    Ref<Image> _productIcon;
    Ref<Image> _weaponIcon;
    Ref<Image> _currencyIcon;
    Ref<Image> _elementIcon;
    Ref<Button> _buyButton;
    Ref<Button> _containerButton;
    Ref<SceneObject> _blueprintContainer;
    Ref<SceneObject> _priceContainer;
    Ref<SceneObject> _soldOutContainer;
    std::vector<Ref<RectTransform>> _layoutsToRebuild;

    bool _isBought = false;
    Ref<Product> _product;
};
