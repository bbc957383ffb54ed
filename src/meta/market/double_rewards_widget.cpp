/*
 * Switches between a button that spends a free use and a panel for what remains, with a countdown
 * to the next refresh. Enabling the widget reads the texts, sets the state from the free uses left
 * and registers for refreshes and ticks. A press books the use with the refreshables service,
 * tells the listeners and unfolds the panel. A widget without a button skips the methods that
 * switch between the two.
 */
#include "meta/market/double_rewards_widget.h"

#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"
#include "engine/system/time_span.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/linear_layout.h"
#include "progress/audio/sound.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/services/strings.h"
#include "utils/localization/rosetta_stone.h"

namespace {

constexpr float UnfoldSeconds = 0.2f;
constexpr float SlideSeconds = 0.5f;
constexpr float SlideDistance = 10;

}  // namespace

REGISTER_TYPE(DoubleRewardsWidget) {
    FIELD(RefreshableId);
    FIELD(DoubleRewardsButton);
    FIELD(RemainingDoubleRewards);
    FIELD(DoubleRewards);
    FIELD(DoubleAvailable);
    FIELD(DoubleAvailableAmount);
    FIELD(Timer);
    FIELD(RemainingTimer);
    FIELD(_doubleAvailableLayoutGroup);
    FIELD(_onDoubleRewardsClicked);
}

void DoubleRewardsWidget::OnCreate() {
    // Must come before the texts are read, because the countdown's label is looked up from this
    // refreshable.
    _refreshable = RefreshablesConfiguration::Instance()->Get(RefreshableId);
    RefreshLocalization();
    if (DoubleRewardsButton)
        DoubleRewardsButton->OnClick().AddListener(Bind(this, &DoubleRewardsWidget::Handle_ClickDoubleRewards));
}

void DoubleRewardsWidget::RefreshLocalization() {
    _localizedAvailable = RosettaStone::GetText(Strings::XDOUBLE_AVAILABLE);
    _localizedRemaining = RosettaStone::GetText(Strings::XDOUBLE_REMAINING);
    _localizedRefreshesIn = RefreshablesService::Instance()->GetRefreshableLocalizedLabel(_refreshable);
}

void DoubleRewardsWidget::OnEnable() {
    RefreshLocalization();
    RefreshManualButton();
    const auto service = RefreshablesService::Instance();
    service->RegisterToRefresh(_validator, Bind(this, &DoubleRewardsWidget::UpdateScreen));
    service->RegisterToTick(_validator, Bind(this, &DoubleRewardsWidget::UpdateTick));
}

// Makes the button pressable again once uses are left, without waiting for a refresh event. It
// does not bring back a hidden button; that is left to RefreshManualButton.
void DoubleRewardsWidget::Update() {
    if (_refreshable.Exists() && DoubleRewardsButton && FreeUsesLeft() > 0) DoubleRewardsButton->SetInteractable(true);
}

int DoubleRewardsWidget::FreeUsesLeft() const {
    return RefreshablesConfiguration::Instance()->GetCurrentAvailableFreeUses(RefreshableId);
}

void DoubleRewardsWidget::ShowCount(bool isRemaining) {
    DoubleAvailableAmount->SetText(Format("{0}", FreeUsesLeft()));
    DoubleAvailable->SetText(isRemaining ? _localizedRemaining : _localizedAvailable);
    GetFormat(isRemaining);
}

void DoubleRewardsWidget::RefreshManualButton() {
    if (IgnoreManualRefreshDouble()) return;
    // Starts from the look for no uses left, with the panel in place of the button. Without free
    // uses only the timer is added; otherwise the lines after the return swap the two back.
    DoubleRewardsButton->Owner().SetActive(false);
    RemainingDoubleRewards->SetActive(true);
    Timer->Owner().SetActive(false);
    if (!RefreshablesConfiguration::Instance()->HasFreeUses(RefreshableId)) {
        DoubleRewardsButton->SetInteractable(false);
        Timer->Owner().SetActive(true);
        return;
    }
    DoubleRewardsButton->Owner().SetActive(true);
    RemainingDoubleRewards->SetActive(false);
    DoubleRewardsButton->SetInteractable(true);
    ShowCount(false);
}

// Compares where the digits 0 and 1 first stand in the translated format. In "{0} {1}" they are at
// 1 and 5, so the layout keeps its order; in "{1} {0}" they are at 5 and 1, so it is reversed.
void DoubleRewardsWidget::GetFormat(bool isRemaining) {
    const std::string format =
        RosettaStone::GetText(isRemaining ? Strings::XDOUBLE_REMAINING_FORMAT : Strings::XDOUBLE_AVAILABLE_FORMAT);
    const auto a = format.find('0');
    const auto b = format.find('1');
    // A digit that is not found becomes -1 and so counts as coming first. Left unsigned, npos
    // would be the largest value and count as last. If both are absent the order is kept.
    const auto at = [](size_t found) { return found == std::string::npos ? -1 : static_cast<long>(found); };
    if (_doubleAvailableLayoutGroup) _doubleAvailableLayoutGroup->SetReversed(at(b) < at(a));
}

void DoubleRewardsWidget::UpdateScreen(const Refreshable& refreshable) {
    if (refreshable.Id == RefreshableId) RefreshManualButton();
}

// Both timers get the text, whichever is visible, so neither shows an old time when it is switched
// on.
void DoubleRewardsWidget::UpdateTick(const Refreshable& refreshable, TimeSpan left) {
    if (refreshable.Id != RefreshableId) return;
    const std::string text = RefreshablesService::Instance()->Format(_localizedRefreshesIn, left);
    if (Timer) Timer->SetText(text);
    if (RemainingTimer) RemainingTimer->SetText(text);
}

void DoubleRewardsWidget::Handle_ClickDoubleRewards() {
    StringSoundExtension::Play(Sound::Instance()->Refresh);
    if (FreeUsesLeft() <= 0) return;
    // Counted before anyone hears of it, so that a listener that presses again finds the use spent.
    SendIncrement();
    _onDoubleRewardsClicked.Invoke();
    // Flattened before it is switched on, so that it does not appear at full height before the
    // tween opens it.
    RemainingDoubleRewards->SetLocalScale(Vec3(1, 0, 1));
    DoubleRewardsButton->Owner().SetActive(false);
    RemainingDoubleRewards->SetActive(true);
    TweenScaleY(RemainingDoubleRewards, 1, UnfoldSeconds);
    // Read after the use was booked, so the number shown no longer includes this press.
    ShowCount(true);
}

void DoubleRewardsWidget::SendIncrement() { RefreshablesService::Instance()->Increment(_refreshable); }

// The caption and its number serve both states, so their group is hidden only when neither is
// wanted. `showRemaining` also picks the wording.
void DoubleRewardsWidget::ChangeDoubleRewardsButtonVisibility(bool show, bool showRemaining) {
    if (IgnoreManualRefreshDouble()) return;
    if (_doubleAvailableLayoutGroup) _doubleAvailableLayoutGroup->Owner().SetActive(show || showRemaining);
    DoubleRewardsButton->Owner().SetActive(show);
    DoubleAvailable->Owner().SetActive(show || showRemaining);
    ShowCount(showRemaining);
    RemainingDoubleRewards->SetActive(showRemaining);
}

void DoubleRewardsWidget::SlideIn(Ref<SceneObject> object) {
    // An unfinished slide must be completed before the position is read, because that position
    // becomes the target. With a rest at x = 100, a slide starts at 90; a second call halfway
    // would otherwise take 95 as the rest, and the object would creep left with each interruption.
    CompleteTweens(object);
    const Vec3 place = object->LocalPosition();
    object->SetLocalPosition(place - Vec3(SlideDistance, 0, 0));
    TweenLocalPosition(object, place, SlideSeconds);
}

void DoubleRewardsWidget::AnimateDoubleRewardsButton() {
    if (IgnoreManualRefreshDouble()) return;
    const int left = FreeUsesLeft();
    // Exactly one of the two is shown: with 2 uses left the button, with 0 the panel.
    // AnimateDoubleRewardsRemaining chooses in the same way and differs only in which object
    // slides.
    ChangeDoubleRewardsButtonVisibility(left > 0, left <= 0);
    SlideIn(DoubleRewardsButton->Owner());
}

void DoubleRewardsWidget::AnimateDoubleRewardsRemaining() {
    if (IgnoreManualRefreshDouble()) return;
    const int left = FreeUsesLeft();
    ChangeDoubleRewardsButtonVisibility(left > 0, left <= 0);
    SlideIn(RemainingDoubleRewards);
}
