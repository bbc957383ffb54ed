/*
 * Open stores the offers, lays out invisible cards and starts DealCards, which reveals them one by
 * one and connects each to Select. Select applies the power-up, frees the player, and either dims
 * the card or closes the popup. Hiding the popup leads to OnDisable, which cuts the cards' links,
 * so each deal has to connect them again.
 */
#include "run/power_ups/power_up_selection_pop_up.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/sound.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/messages.h"
#include "run/power_ups/power_up_card.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(PowerUpSelectionPopUp) {
    BASE(SingletonResourceComponent<PowerUpSelectionPopUp>);
    FIELD(_powerUpsCards);
    FIELD(_cardPopupSfx);
    FIELD(_layoutToRebuild);
    FIELD(_panel);
    FIELD(_titleText);
    FIELD(_canSelectTwiceTitle);
    FIELD(_canSelectOnceTitle);
}

void PowerUpSelectionPopUp::Open(std::vector<RuntimePowerUp> offers, bool canSelectTwice) {
    Hide();
    // The handler is added only when the player differs from the last one, so opening again in the
    // same run does not add another.
    if (const auto player = GameplaySceneInitializer::Instance()->PlayerData(); player != _player) {
        _player = player;
        AddHandler(Bind(this, [this](const MessageTypes::OnGameEnd&) { Hide(); }));
    }
    _selectionPowerUps = std::move(offers);
    // With a single offer a second pick could never come and the popup would stay open, so two
    // picks need two offers.
    _canSelectTwice = canSelectTwice && std::ssize(_selectionPowerUps) >= MAX_MULTIPLE_SELECTION;
    _alreadySelectedCount = 0;

    Owner().SetActive(true);
    RichTextExtentions::SetLocalizedText(_titleText, _canSelectTwice ? _canSelectTwiceTitle : _canSelectOnceTitle);
    for (size_t index = 0; index < _powerUpsCards.size(); ++index) {
        _powerUpsCards[index]->Owner().SetActive(index < _selectionPowerUps.size());
        _powerUpsCards[index]->SetAlpha(0, true);
    }
    // The layout is rebuilt after the spare cards are switched off, so that it places only those
    // in use.
    _layoutToRebuild->RebuildLayout();
    StartRoutine(DealCards());
}

void PowerUpSelectionPopUp::Update() {
    if (!_player) Hide();
}

void PowerUpSelectionPopUp::OnDisable() {
    // Without this, a card dealt again would call Select once for each deal so far.
    for (const Ref<PowerUpCard>& card : _powerUpsCards) card->OnPowerUpSelected.RemoveAllListeners();
}

Routine PowerUpSelectionPopUp::DealCards() {
    KillTweens(_panel);
    _panel->SetLocalScale(Vec3(0.5f));
    TweenScale(_panel, 1, 0.15f).SetEase(EEase::OutBack, 0.8f);
    co_await Seconds(0.35f);

    for (size_t index = 0; index < _selectionPowerUps.size(); ++index) {
        const Ref<PowerUpCard> card = _powerUpsCards.at(index);
        Sound::PlaySound(_cardPopupSfx);
        card->SetAlpha(1, true);
        card->InitializeCardInfo(_selectionPowerUps[index]);
        // The listener holds the card as well as the data, since Select may have to dim that very
        // card.
        card->OnPowerUpSelected.AddListener(
            Bind(this, [this, card](Ref<PowerUpData> powerUp) { Select(*card, powerUp); }));
        co_await Seconds(0.15f);
    }
}

void PowerUpSelectionPopUp::Select(PowerUpCard& card, Ref<PowerUpData> powerUp) {
    _player->GetPowerUpController()->ActivatePowerUp(powerUp);
    LevelManager::Instance()->SelectPowerUp(powerUp);
    _player->ReleaseCharacter(BlockKey);
    // With two picks allowed, the first makes the count 1 and dims its card, and the second makes
    // it 2 and closes. With one allowed, the count is not touched and the popup closes at once.
    if (_canSelectTwice && ++_alreadySelectedCount < MAX_MULTIPLE_SELECTION) {
        card.SetAlpha(0.5f, false);
    } else {
        Hide();
    }
}

void PowerUpSelectionPopUp::Hide() { Owner().SetActive(false); }
