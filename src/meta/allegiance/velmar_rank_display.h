#pragma once

#include "engine/scene/component.h"
#include "progress/economy/economy_types.h"
#include "run/messages.h"

class AllegianceButton;
class AllegianceTooltipController;
class Animator;
class Label;

// The header of the menu (the template allegiance/header): the Velmar rank and the three currencies that can be spent.
// On the main screen the currencies are tucked away unless something asks for them; on all others they show.
class VelmarRankDisplay : public Component {
public:
    static void Describe(TypeInfo<VelmarRankDisplay>& type);

    // Shows what the save holds.
    void UpdateCurrencies();
    void SetKeyCurrencyText(int amount);
    void SetSoftCurrencyText(int amount);
    void SetRunesText(int amount);
    void SetVelmarRankText(int rank);

    void OpenCurrency(ECurrencyType currency);
    void OpenAllCurrencies();
    // These two work on the main screen only.
    void CloseCurrency(ECurrencyType currency);
    void CloseAllCurrencies();

    void BounceNumber();
    void BounceRunesNumber();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnChanceScreen(const MessageTypes::ChangeScreen& message);
    void Trigger(ECurrencyType currency, const std::string& trigger);

    Ref<Label> _sCDisplay;
    Ref<Label> _hCDisplay;
    Ref<Label> _velmarRank;
    Ref<Label> _keyCDisplay;
    Ref<Animator> _scAnimator;
    Ref<Animator> _hcAnimator;
    Ref<Animator> _kcAnimator;
    Ref<AllegianceButton> _allegianceButton;
    Ref<AllegianceTooltipController> _allegianceTooltipController;
    Ref<SceneObject> _velmarRankTransform;

    EMenuScreen _currentScreen = EMenuScreen::main;
};
