#pragma once

#include <string>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "platform/ads/ads_configuration.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "utils/localization/labels/label_localizer.h"

class Button;
class Image;
class Label;
class TimeSpan;

// The countdown of a refreshable stock, and its button that renews the stock early: free while the day's free uses
// last, then for currency or an advert, until the table of costs runs out. Without a button it is a countdown only.
// Spending and counting wait for the next save.
class RefreshWidget : public Component, public ILocalizable {
public:
    static void Describe(TypeInfo<RefreshWidget>& type);

    bool IgnoreManualRefresh() const { return !RefreshButton; }
    void RefreshLocalization();
    void Relocalize() override { RefreshLocalization(); }
    void RefreshManualButton();
    void UpdateScreen(const Refreshable& refreshable);
    void UpdateTick(const Refreshable& refreshable, TimeSpan left);
    void Handle_ClickRefresh();
    ManualRefreshCost GetRefreshCost() const;
    // Renews the stock as a manual refresh, and counts it for the quests.
    void SendIncrement();

    std::string RefreshableId;
    std::string AdId;
    Ref<Label> Timer;
    Ref<Button> RefreshButton;
    Ref<Label> Price;
    Ref<Image> Icon;
    Ref<SceneObject> PriceContainer;
    Ref<SceneObject> AdContainer;
    Ref<SceneObject> FreeContainer;
    Ref<Label> FreeLabel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    AdData _adData;
    Refreshable _refreshable;
    std::string _localizedStockRefreshesIn;
    ConditionalEventsCollection _validator;
};
