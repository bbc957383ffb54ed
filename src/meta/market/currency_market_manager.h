#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "meta/market/refreshable_view.h"
#include "progress/economy/economy_types.h"

class CommonPurchaseElementController;
class Product;
class RefreshWidget;
struct Refreshable;

// The market's page of wares. It draws the stock from the catalogue once per period of the store's refreshable, keeps
// it in the save with what was bought from it, shows a tile per slot and sells each drawn product once.
class CurrencyMarketManager : public Component, public IRefreshable {
public:
    static void Describe(TypeInfo<CurrencyMarketManager>& type);

    // Draws a stock when the save holds none (or one that no longer fits the store), and shows it.
    void SelectRandomItemsToShow(bool animate);
    // Draws `count` slots of one kind, each a product that the pool still holds, or "" when none is found.
    void PopulateListsWith(std::vector<std::string>& drawnIds, int count, ERarity rarity, ECurrencyType currency);
    void OnTryBuy(Ref<Product> product);
    void OnRefresh(const Refreshable& refreshable);
    void Refresh() override;
    void ForceRefresh();

    const std::vector<Ref<CommonPurchaseElementController>>& Tiles() const { return _elements; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _validator.Void(); }

    const std::string& StockId() const;
    void BuildPool();
    bool FitsTheStore(const std::vector<std::string>& ids) const;
    void Buy(Ref<Product> product);

    std::string _storeId;
    Ref<SceneObject> ItemPrefab;
    Ref<SceneObject> LayoutContainer;
    Ref<::RefreshWidget> RefreshWidget;
    Ref<SceneObject> _emptyNotice;  // Shown while no slot holds a product. May be absent.

    std::vector<Ref<CommonPurchaseElementController>> _elements;  // By slot.
    std::map<std::string, Ref<CommonPurchaseElementController>> _elementsLookup;  // By product id.
    std::vector<Ref<Product>> _productsToRandomize;
    ConditionalEventsCollection _validator;
};
