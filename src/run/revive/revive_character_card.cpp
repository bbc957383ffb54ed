/*
 * Shows a character by its index and reports that index when pressed. InitializeCardInfo fills in
 * the portrait, name and level and connects the button, while CharacterLockStatus separately
 * decides whether the card can be pressed and whether the locked picture covers it. The owner of
 * the card calls both for each deal.
 */
#include "run/revive/revive_character_card.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ReviveCharacterCard) {
    FIELD(_canvasGroup);
    FIELD(_portraitSprite);
    FIELD(_characterName);
    FIELD(_characterLocked);
    FIELD(_characterCardClicked);
    FIELD(_characterLevel);
    FIELD(_friendshipElement);
}

void ReviveCharacterCard::InitializeCardInfo(int character) {
    // Must be set before UpdateLevelInfo, which looks up the save by it, and OnClick sends it
    // later.
    Character = character;
    const auto sheet = GlobalStatsManager::AllCharacters().at(character);
    _characterName->SetTextCode(sheet->NameTag());
    if (GlobalStatsManager::GetCharacterUnlocked(character)) {
        _portraitSprite->SetSprite(sheet->PortraitSprite());
    } else {
        // A locked character uses two pictures: the border here and the inner one on the overlay,
        // which CharacterLockStatus turns on.
        _portraitSprite->SetSprite(sheet->BorderPortraitSprite());
        _characterLocked->SetSprite(sheet->NoBorderPortraitSprite());
    }
    UpdateLevelInfo();

    Owner().SetLocalScale(Vec3(2));
    TweenScale(Owner(), 1, 0.35f).SetEase(EEase::OutBack, 0.5f).OnComplete(Bind(this, &ReviveCharacterCard::ResetTransformScale));
    _characterCardClicked->OnClick().AddListener(Bind(this, &ReviveCharacterCard::OnClick));
}

void ReviveCharacterCard::UpdateLevelInfo() {
    const int level = GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().GetCharacter(Character)->Level;
    // At level 0 both the number and the friendship element are hidden, so the "0" written below
    // is not seen.
    _characterLevel->Owner().SetActive(level > 0);
    _friendshipElement->SetActive(level > 0);
    _characterLevel->SetText(std::to_string(level));
}

void ReviveCharacterCard::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
    _canvasGroup->SetCatchesTaps(alpha > 0);
}

void ReviveCharacterCard::ResetTransformScale() { Owner().SetLocalScale(Vec3(1)); }

void ReviveCharacterCard::CharacterLockStatus(bool locked) {
    // Both the image and the button are switched, so a locked card neither takes taps nor counts
    // as interactable.
    _characterCardClicked->GetImage()->SetCatchesTaps(!locked);
    _characterCardClicked->SetInteractable(!locked);
    _characterLocked->Owner().SetActive(locked);
}

void ReviveCharacterCard::OnDisable() {
    // InitializeCardInfo adds this listener on each call, so it has to come off between deals or
    // one press would report the character several times.
    _characterCardClicked->OnClick().RemoveListener(Bind(this, &ReviveCharacterCard::OnClick));
}

void ReviveCharacterCard::OnClick() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    OnCharacterCardSelected.Invoke(Character);
}
