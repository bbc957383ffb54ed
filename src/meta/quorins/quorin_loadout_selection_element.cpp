/*
 * Draws one Quorin cell in one of three ways: plain, as a loadout slot or as a codex entry. Each
 * UpdateDisplay method stores the Quorin first, then draws the shared parts through GeneralShow or
 * clears them through Hide, and settles the badge by its own rule. The two non-codex ways end in
 * ShowContents, which decides on the slot icon and the experience bar. The last way used is kept
 * in _isGundex, which changes what a click does. Most drawing helpers need a stored Quorin.
 */
#include "meta/quorins/quorin_loadout_selection_element.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "meta/badges/notificatio_controller.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/characters/character_sheet.h"
#include "progress/save/player_save.h"
#include "progress/audio/sound.h"
#include "progress/economy/rarity_config.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(QuorinLoadoutSelectionElement) {
    FIELD(_slotIcon);
    FIELD(_quorinIcon);
    FIELD(_notification);
    FIELD(_background);
    FIELD(_button);
    FIELD(_border);
    FIELD(_levelIcon);
    FIELD(_quorinUpgradeSlider);
    FIELD(_canvasGroup);
    FIELD(_quorinMaxText);
    FIELD(_quorinColor);
    FIELD(_fillImage);
    FIELD(_fillUpgrade);
    FIELD(_fillMax);
    FIELD(_highlight);
}

void QuorinLoadoutSelectionElement::OnCreate() {
    _button->OnClick().AddListener(Bind(this, &QuorinLoadoutSelectionElement::OnClick));
}

// Listeners get a null Quorin when an empty slot is pressed. They run before the notification is
// marked as consumed, and only a codex cell marks it.
void QuorinLoadoutSelectionElement::OnClick() {
    OnButtonPressed.Invoke(_quorin);
    if (_isGundex && _quorin) _quorin->ConsumedNotification = true;
}

void QuorinLoadoutSelectionElement::UpdateDisplay(std::shared_ptr<RuntimeQuorin> quorin, bool showSlotIcon, bool showExperience,
                                                  int gainedExperience) {
    _quorin = std::move(quorin);
    _quorin ? ShowOnPreGame() : Hide();
    if (_notification) {
        // Here the badge speaks for this Quorin alone, unlike the loadout slot, which looks
        // through the whole save.
        _quorin && _quorin->JustUnlocked() ? _notification->TurnOn(false, false) : _notification->TurnOff(false);
    }
    ShowContents(showSlotIcon, showExperience, gainedExperience);
}

// The unnamed index plays no part in what is drawn.
void QuorinLoadoutSelectionElement::UpdateDisplayOnPreGame(std::shared_ptr<RuntimeQuorin> quorin, int, bool showSlotIcon,
                                                           bool showExperience, int gainedExperience) {
    _quorin = std::move(quorin);
    _quorin ? ShowOnPreGame() : Hide();
    UpdateNotificationPreGame(!_quorin);
    ShowContents(showSlotIcon, showExperience, gainedExperience);
}

void QuorinLoadoutSelectionElement::UpdateDisplayOnGundex(std::shared_ptr<RuntimeQuorin> quorin) {
    _quorin = std::move(quorin);
    // The codex has no empty slots, so without a Quorin the whole cell is turned off instead of
    // being cleared by Hide.
    if (!_quorin) return Owner().SetActive(false);
    ShowOnGundex();
}

void QuorinLoadoutSelectionElement::ShowOnGundex() {
    _isGundex = true;
    Owner().SetActive(true);
    // Must come before the lines below: it turns the border on for every Quorin, and a locked one
    // has it turned off again here.
    GeneralShow();
    _slotIcon->Owner().SetActive(false);
    _quorinUpgradeSlider->Owner().SetActive(false);
    const bool unlocked = _quorin->IsUnlocked();
    _quorinIcon->SetColor(unlocked ? Color::White : Color::Black);
    const auto& backgrounds = RarityConfig::RarityConfiguration()->WeaponBgs();
    // Entry 1 is for an unlocked Quorin and entry 0 for a locked one. With fewer than two entries
    // the background keeps its sprite.
    if (backgrounds.size() > 1) _background->SetSprite(backgrounds[unlocked ? 1 : 0]);
    _border->Owner().SetActive(unlocked);
    Owner().SetName(std::to_string(Owner().SiblingIndex()));
    UpdateNotificationGundex();
}

void QuorinLoadoutSelectionElement::ShowOnPreGame() {
    _isGundex = false;
    GeneralShow();
}

void QuorinLoadoutSelectionElement::UpdateNotificationGundex() {
    if (!_notification) return;
    // A locked Quorin gets no badge, even when it has what a rank-up takes.
    const bool isOn = _quorin->IsUnlocked() && (_quorin->CanRankUp() || _quorin->JustUnlocked());
    if (!isOn) return _notification->TurnOff(false);
    _notification->ResetConsume();
    _notification->TurnOn(true, false);
}

void QuorinLoadoutSelectionElement::UpdateNotificationPreGame(bool emptySlot) {
    if (!_notification) return;
    // An empty slot lights up when some unlocked Quorin is not in the loadout. A filled slot
    // lights up only when a Quorin was just unlocked, and that may be a different one from its
    // own.
    const bool isOn = (emptySlot && HasQuorinUnlocked()) || HasJustUnlockedQuorin();
    isOn ? _notification->TurnOn(false, false) : _notification->TurnOff(false);
}

// Goes by the loadout of the selected character, so a Quorin that only another character wears
// still counts as free.
bool QuorinLoadoutSelectionElement::HasQuorinUnlocked() {
    const PlayerSave& save = GlobalStatsManager::GetPlayerSave();
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    for (const auto& quorin : save.RuntimeQuorins()) {
        if (quorin->IsUnlocked() && !save.HaveQuorinOnLoadout(character, quorin->QuorinId())) return true;
    }
    return false;
}

bool QuorinLoadoutSelectionElement::HasJustUnlockedQuorin() {
    for (const auto& quorin : GlobalStatsManager::GetPlayerSave().RuntimeQuorins()) {
        if (quorin->JustUnlocked()) return true;
    }
    return false;
}

void QuorinLoadoutSelectionElement::ShowContents(bool showSlotIcon, bool showExperience, int gainedExperience) {
    _slotIcon->Owner().SetActive(showSlotIcon);
    _quorinUpgradeSlider->Owner().SetActive(showExperience && _quorin);
    // The methods below read _quorin unchecked, so an empty slot has to stop here even when
    // experience was asked for.
    if (!showExperience || !_quorin) return;
    SetCurrentXp(gainedExperience);
    SetNextUpgradableLevel();
    // Reached only with the bar shown: such a cell is there to be looked at and lets taps through.
    _canvasGroup->SetCatchesTaps(false);
}

void QuorinLoadoutSelectionElement::ShowHighlight(bool show) { _highlight->SetActive(show); }

void QuorinLoadoutSelectionElement::GeneralShow() {
    const auto rarity = RarityConfig::RarityConfiguration();
    // The rank serves as an index, so a rank of -1 takes entry 0 and one above MAX_LEVEL takes the
    // entry of MAX_LEVEL. Both sprite lists need MAX_LEVEL + 1 entries, since `at` throws on a
    // missing one.
    const int rank = Clamp(_quorin->Rank(), 0, RuntimeQuorin::MAX_LEVEL);
    _border->SetSprite(rarity->WeaponBorders().at(rank));
    _levelIcon->SetSprite(rarity->WeaponRankSprites().at(rank));
    _quorinIcon->SetSprite(_quorin->Data()->Icon());
    for (const auto& part : {_border, _levelIcon, _quorinIcon}) part->Owner().SetActive(true);
    _background->SetColor(_quorin->IsUnlocked() ? _quorinColor : Color::White);
    ShowHighlight(false);
}

// The cell stays active with its background, which is what makes it look like an empty slot.
void QuorinLoadoutSelectionElement::Hide() {
    for (const auto& part : {_border, _levelIcon, _quorinIcon}) part->Owner().SetActive(false);
    _background->SetColor(Color::White);
    ShowHighlight(false);
}

// Fills the bar from where it stood before the gain. With a threshold of 50, 30 experience and 10
// gained, it starts at 20 and moves to 30 over 1.2 seconds.
void QuorinLoadoutSelectionElement::SetCurrentXp(int gained) {
    const float threshold = _quorin->XpThresholdByLevel();
    // An earlier fill may still be running when the cell is reused, and it would fight with the
    // new value.
    KillTweens(_quorinUpgradeSlider);
    _quorinUpgradeSlider->SetMaxValue(threshold);
    _fillImage->SetSprite(_quorin->FullyUpgraded() ? _fillMax : _fillUpgrade);
    // At or over the threshold the bar is full at once, with neither sound nor movement.
    if (_quorin->CurrentXp() >= threshold) return _quorinUpgradeSlider->SetValue(threshold);

    const float target = _quorin->FullyUpgraded() ? threshold : _quorin->CurrentXp();
    // The gain is taken off because CurrentXp already includes it.
    _quorinUpgradeSlider->SetValue(target - static_cast<float>(gained));
    StringSoundExtension::Play(Sound::Instance()->BarFill);
    TweenValue(_quorinUpgradeSlider, target, 1.2f).SetEase(EEase::InOutElastic);
}

void QuorinLoadoutSelectionElement::SetNextUpgradableLevel() {
    _quorinMaxText->Owner().SetActive(_quorin->FullyUpgraded());
    RichTextExtentions::SetLocalizedText(_quorinMaxText, "Max");
}
