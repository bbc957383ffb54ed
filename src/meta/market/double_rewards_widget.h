#pragma once

#include <string>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "utils/localization/labels/label_localizer.h"

class Button;
class Label;
class LinearLayout;
class TimeSpan;

// The end screen's offer to double a won run's bounty and allegiance, good for so many uses a day. A press spends a
// use and raises OnDoubleRewardsClicked; the doubling is the listener's. Once none is left it counts down to more.
class DoubleRewardsWidget : public Component, public ILocalizable {
public:
    static void Describe(TypeInfo<DoubleRewardsWidget>& type);

    WiredEvent<>& OnDoubleRewardsClicked() { return _onDoubleRewardsClicked; }
    bool IgnoreManualRefreshDouble() const { return !DoubleRewardsButton; }
    void RefreshLocalization();
    void Relocalize() override { RefreshLocalization(); }
    void RefreshManualButton();
    void UpdateScreen(const Refreshable& refreshable);
    void UpdateTick(const Refreshable& refreshable, TimeSpan left);
    void Handle_ClickDoubleRewards();
    void SendIncrement();
    // A translation may put the number before the caption.
    void GetFormat(bool isRemaining);
    void ChangeDoubleRewardsButtonVisibility(bool show, bool showRemaining);
    void AnimateDoubleRewardsButton();
    void AnimateDoubleRewardsRemaining();

    std::string RefreshableId;
    Ref<Button> DoubleRewardsButton;
    Ref<SceneObject> RemainingDoubleRewards;
    Ref<Label> DoubleRewards;
    Ref<Label> DoubleAvailable;
    Ref<Label> DoubleAvailableAmount;
    Ref<Label> Timer;
    Ref<Label> RemainingTimer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _validator.Void(); }
    void Update() override;
    int FreeUsesLeft() const;
    void ShowCount(bool isRemaining);
    static void SlideIn(Ref<SceneObject> object);

    Ref<LinearLayout> _doubleAvailableLayoutGroup;
    Refreshable _refreshable;
    std::string _localizedRefreshesIn;
    std::string _localizedAvailable;
    std::string _localizedRemaining;
    WiredEvent<> _onDoubleRewardsClicked;
    ConditionalEventsCollection _validator;
};
