/*
 * Keeps the menu header in step with the save and slides the currencies in or out as screens and
 * the rank panel change. Values are read from the save at the start and again at each change
 * event. Opening and closing both end in Trigger, while CloseCurrency first checks _currentScreen,
 * which the screen message keeps up to date.
 */
#include "meta/allegiance/velmar_rank_display.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "meta/allegiance/allegiance_button.h"
#include "meta/allegiance/allegiance_tooltip_controller.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

namespace {

void Bounce(Ref<SceneObject> object) {
    // Finishing a punch that still runs brings the scale back to rest. A new one begun midway
    // would take the swollen size as its base.
    CompleteTweens(object);
    TweenPunchScale(object, Vec3(0.5f), 0.3f, 10, 1);
}

}  // namespace

REGISTER_TYPE(VelmarRankDisplay) {
    FIELD(_sCDisplay);
    FIELD(_hCDisplay);
    FIELD(_velmarRank);
    FIELD(_keyCDisplay);
    FIELD(_scAnimator);
    FIELD(_hcAnimator);
    FIELD(_kcAnimator);
    FIELD(_allegianceButton);
    FIELD(_allegianceTooltipController);
    FIELD(_velmarRankTransform);
    METHOD(UpdateCurrencies);
    METHOD(BounceNumber);
    METHOD(BounceRunesNumber);
}

// Listening this early catches a change of screen that the menu makes as it starts.
void VelmarRankDisplay::OnCreate() { AddHandler(Bind(this, &VelmarRankDisplay::OnChanceScreen)); }

void VelmarRankDisplay::OnStart() {
    UpdateCurrencies();
    GlobalStatsManager::OnChanceVelmarOrCurrencies().AddListener(Bind(this, &VelmarRankDisplay::UpdateCurrencies));
    _allegianceButton->OnTooltipOpened.AddListener(Bind(this, &VelmarRankDisplay::OpenAllCurrencies));
    _allegianceButton->OnTooltipClosed.AddListener(Bind(this, &VelmarRankDisplay::CloseAllCurrencies));
    // The panel can close through the button or by itself, and each way has its own event, so both
    // are needed to tuck the currencies away.
    _allegianceTooltipController->OnTooltipClosed.AddListener(Bind(this, &VelmarRankDisplay::CloseAllCurrencies));
}

void VelmarRankDisplay::UpdateCurrencies() {
    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    SetKeyCurrencyText(save.GetCurrencyValue(ECurrencyType::KeyCurrency));
    SetSoftCurrencyText(save.GetCurrencyValue(ECurrencyType::SoftCurrency));
    SetRunesText(save.GetCurrencyValue(ECurrencyType::HardCurrency));
    SetVelmarRankText(GlobalStatsManager::VelmarRank() + 1);
}

void VelmarRankDisplay::SetKeyCurrencyText(int amount) { _keyCDisplay->SetText(std::to_string(amount)); }

void VelmarRankDisplay::SetSoftCurrencyText(int amount) { _sCDisplay->SetText(std::to_string(amount)); }

// A negative amount shows as 0; the other currencies show their amount as it is.
void VelmarRankDisplay::SetRunesText(int amount) { _hCDisplay->SetText(std::to_string(std::max(0, amount))); }

void VelmarRankDisplay::SetVelmarRankText(int rank) { _velmarRank->SetText(std::to_string(rank)); }

void VelmarRankDisplay::OpenCurrency(ECurrencyType currency) { Trigger(currency, "Open"); }

void VelmarRankDisplay::OpenAllCurrencies() {
    // Walks the whole enum, Allegiance included, which Trigger skips.
    for (const ECurrencyType currency : EnumValues<ECurrencyType>()) OpenCurrency(currency);
}

void VelmarRankDisplay::CloseCurrency(ECurrencyType currency) {
    // On other screens the request is dropped, so closing the rank panel there leaves the
    // currencies in view.
    if (_currentScreen == EMenuScreen::main) Trigger(currency, "Close");
}

void VelmarRankDisplay::CloseAllCurrencies() {
    for (const ECurrencyType currency : EnumValues<ECurrencyType>()) CloseCurrency(currency);
}

void VelmarRankDisplay::BounceNumber() { Bounce(_velmarRankTransform); }

void VelmarRankDisplay::BounceRunesNumber() { Bounce(_hCDisplay->Owner()); }

void VelmarRankDisplay::OnChanceScreen(const MessageTypes::ChangeScreen& message) {
    // Must be stored before the next line: on a return to the main screen, CloseCurrency would
    // otherwise still see the old screen and refuse.
    _currentScreen = message.to;
    _currentScreen == EMenuScreen::main ? CloseAllCurrencies() : OpenAllCurrencies();
}

void VelmarRankDisplay::Trigger(ECurrencyType currency, const std::string& trigger) {
    // Allegiance has no animator here. Without this return it would fall through to _kcAnimator,
    // which takes whatever is neither soft nor hard currency.
    if (currency == ECurrencyType::Allegiance) return;
    const Ref<Animator> animator = currency == ECurrencyType::SoftCurrency   ? _scAnimator
                                   : currency == ECurrencyType::HardCurrency ? _hcAnimator
                                                                             : _kcAnimator;
    // A trigger not yet used up stays set, so a quick open and close could play both. Clearing the
    // two first lets the latest request win.
    animator->ResetTrigger("Open");
    animator->ResetTrigger("Close");
    animator->SetTrigger(trigger);
}
