#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "platform/purchases/iap_product.h"

class AbstractInAppView;
class Button;
class RectTransform;

// Sells one product of the catalogue: it fetches what the store says of it, shows it in its view, and buys it on the
// buy button, after a confirmation popup when the product asks for one. The reward popup follows a purchase.
class InAppSingleBehaviour : public Component {
public:
    static void Describe(TypeInfo<InAppSingleBehaviour>& type);

    void Fetch(const std::string& id);
    void Fetch();
    void Show(const IAPProduct& product);
    void Refresh() { Show(_product); }
    void SetEmpty();
    void CantFind(const std::string& errorKey);
    void Handle_Buy();
    void BuyProduct();
    void RebuildLayout();

    const IAPProduct& Product() const { return _product; }
    void SetFetchId(std::string id) { FetchId = std::move(id); }
    AbstractInAppView& View() const;

    std::string FetchId;
    bool AutoFetch = true;
    // A group fills it instead, in InAppMultiBehaviour.
    bool IsControlledByGroup = false;
    WiredEvent<> OnSuccess;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<AbstractInAppView> InAppSingle;
    Ref<Button> BuyButton;
    std::vector<Ref<RectTransform>> _layoutsToRebuild;
    IAPProduct _product;
};

// Fills its single behaviours, one for each id, in order.
class InAppMultiBehaviour : public Component {
public:
    static void Describe(TypeInfo<InAppMultiBehaviour>& type);

private:
    void OnEnable() override;

    std::vector<std::string> FetchIds;
    bool AutoFetch = true;
    std::vector<Ref<InAppSingleBehaviour>> Behaviours;
    Ref<SceneObject> Container, ToClone;
};
