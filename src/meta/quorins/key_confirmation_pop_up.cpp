/*
 * Lets the player pay a dungeon's key cost once for each time the pop-up is opened. Open checks
 * the balance and arms _isPaying, a press of Play spends that flag, and closing clears it.
 */
#include "meta/quorins/key_confirmation_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "meta/crafting/recipe_display_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"

REGISTER_TYPE(KeyConfirmationPopUp) {
    FIELD(_currencySheet);
    FIELD(_animator);
    FIELD(_playButton);
    FIELD(_closePopUp);
    FIELD(_recipeDisplayManager);
    METHOD(Open);
}

void KeyConfirmationPopUp::OnCreate() {
    _playButton->OnClick().AddListener(Bind(this, &KeyConfirmationPopUp::OnPlayClicked));
    _closePopUp->OnClick().AddListener(Bind(this, &KeyConfirmationPopUp::OnCloseClicked));
}

void KeyConfirmationPopUp::OnDestroy() {
    // Bound with the same object and method as in OnCreate, which is what identifies the listener
    // to remove.
    _playButton->OnClick().RemoveListener(Bind(this, &KeyConfirmationPopUp::OnPlayClicked));
    _closePopUp->OnClick().RemoveListener(Bind(this, &KeyConfirmationPopUp::OnCloseClicked));
}

void KeyConfirmationPopUp::Open() {
    const auto dungeon = GlobalStatsManager::SelectedQuorinDungeon();
    Owner().SetActive(true);
    _animator->Play("Show");
    // Without a selected dungeon the pop-up still opens, but Play is disabled and the cost display
    // is not updated.
    _isPaying = dungeon && GlobalStatsManager::HasEnoughCurrency(ECurrencyType::KeyCurrency, dungeon->KeyCost());
    if (dungeon) _recipeDisplayManager->UpdateCurrencyDisplay(_currencySheet, dungeon->KeyCost());
    _playButton->SetInteractable(_isPaying);
}

// A second press, or one after the balance fell short, pays nothing.
void KeyConfirmationPopUp::OnPlayClicked() {
    const auto dungeon = GlobalStatsManager::SelectedQuorinDungeon();
    // The exchange stands first, so the flag is spent even when a later test fails, and only
    // another Open can arm it again. The balance is checked anew because it may have changed since
    // then.
    if (!std::exchange(_isPaying, false) || !dungeon ||
        !GlobalStatsManager::HasEnoughCurrency(ECurrencyType::KeyCurrency, dungeon->KeyCost())) {
        return;
    }
    _playButton->SetInteractable(false);
    _onPlay.Trigger();
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    GlobalStatsManager::ConsumeCurrency(ECurrencyType::KeyCurrency, dungeon->KeyCost());
}

void KeyConfirmationPopUp::OnCloseClicked() {
    _isPaying = false;
    Owner().SetActive(false);
}
