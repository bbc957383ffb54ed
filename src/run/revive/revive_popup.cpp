/*
 * Open keeps the two callbacks, shows enough blank cards and starts DealCards, which fills them in
 * turn. Pressing an unlocked card records the choice and calls the success callback, and the
 * give-up button calls the other. The button is connected once in SubSetup, whereas the cards are
 * connected at each deal and released in OnDisable.
 */
#include "run/revive/revive_popup.h"

#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "run/revive/revive_character_card.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(RevivePopup) {
    BASE(SingletonResourceComponent<RevivePopup>);
    FIELD(GiveUpButton);
    FIELD(_panel);
    FIELD(_reviveCharacterCards);
    FIELD(_cardPopupSfx);
    FIELD(_layoutToRebuild);
}

void RevivePopup::SubSetup() {
    GiveUpButton->OnClick().AddListener(Bind(this, &RevivePopup::GiveUp));
    Owner().SetActive(false);
}

void RevivePopup::OnDisable() {
    for (const auto& card : _reviveCharacterCards) card->OnCharacterCardSelected.RemoveListener(Bind(this, &RevivePopup::OnCharacterSelected));
}

void RevivePopup::Update() {
    // The run that asked is gone: it was quit from the pause menu.
    if (!_onSuccess) Owner().SetActive(false);
}

void RevivePopup::Open(Action<> onSuccess, Action<> onFail) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    Owner().SetActive(true);

    for (size_t i = 0; i < _reviveCharacterCards.size(); ++i) {
        // One card fewer than there are characters, because the one in play is left out. With 4
        // characters, indices 0 to 2 pass and a card at 3 is switched off.
        _reviveCharacterCards[i]->Owner().SetActive(i + 1 < GlobalStatsManager::AllCharacters().size());
        _reviveCharacterCards[i]->SetAlpha(0);
    }
    _layoutToRebuild->RebuildLayout();
    StartRoutine(DealCards());
}

Routine RevivePopup::DealCards() {
    KillTweens(_panel);
    _panel->SetLocalScale(Vec3(0.5f));
    TweenScale(_panel, 1, 0.15f).SetEase(EEase::OutBack, 0.8f);
    co_await Seconds(0.35f);

    const int inPlay = GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().SelectedCharacter;
    size_t dealt = 0;
    // Cards are counted apart from characters, so skipping one leaves no gap. With 4 characters
    // and number 1 in play, characters 0, 2 and 3 go to cards 0, 1 and 2. There must be a card for
    // each, or at() throws.
    for (int character = 0; character < std::ssize(GlobalStatsManager::AllCharacters()); ++character) {
        if (character == inPlay) continue;
        const bool isUnlocked = GlobalStatsManager::GetCharacterUnlocked(character);
        const auto card = _reviveCharacterCards.at(dealt++);
        Sound::PlaySound(_cardPopupSfx);
        card->SetAlpha(1);
        card->InitializeCardInfo(character);
        card->CharacterLockStatus(!isUnlocked);
        // Locked characters are shown but get no listener, so their cards cannot reach
        // OnCharacterSelected.
        if (isUnlocked) card->OnCharacterCardSelected.AddListener(Bind(this, &RevivePopup::OnCharacterSelected));
        co_await Seconds(0.15f);
    }
}

void RevivePopup::OnCharacterSelected(int character) {
    // The choice is stored before the callback runs, because the callback reads it from there.
    GlobalStatsManager::UpdateReviveCharacter(character);
    _onSuccess();
    Owner().SetActive(false);
}

void RevivePopup::GiveUp() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    // Closing comes before the callback, so a popup that the callback opens again stays open.
    Owner().SetActive(false);
    _onFail();
}
