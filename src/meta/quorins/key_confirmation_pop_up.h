#pragma once

#include "engine/scene/component.h"
#include "events/event_slot.h"

class Animator;
class Button;
class CurrencySheet;
class RecipeDisplayManager;

// Asks, on the pregame screen, to pay the selected Quorin dungeon's keys. Play starts the run and pays.
class KeyConfirmationPopUp : public Component {
public:
    static void Describe(TypeInfo<KeyConfirmationPopUp>& type);

    void Open();
    void OnPlayClicked();
    void OnCloseClicked();

    IEventRegister<>& OnPlay() { return _onPlay; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<CurrencySheet> _currencySheet;
    Ref<Animator> _animator;
    Ref<Button> _playButton;
    Ref<Button> _closePopUp;
    Ref<RecipeDisplayManager> _recipeDisplayManager;

    EventSlot<> _onPlay;
    bool _isPaying = false;  // Between Open and the one press of Play that pays.
};
