/*
 * Keeps a character's button in step with the save: its size, its picture and its badge. Creating
 * and enabling both measure the parent and look the character up again, so changes made while the
 * button was hidden show when it returns. The save entry found then is kept for the badge check
 * and for the click, which marks the character as viewed.
 */
#include "shell/pregame/character_selection_button.h"

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/badges/notificatio_controller.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(CharacterSelectionButton) {
    BASE(SelectionButton);
    FIELD(_character);
    FIELD(_characterIcons);
    FIELD(_notification);
    FIELD(OnCharacterClicked);
    FIELD(_isPreGameScreen);
    FIELD(_parentLayoutGroup);
}

bool CharacterSelectionButton::CanShowNotificationFor(const CharacterSave& save, bool checkUpgrade) {
    return GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().CanShowNotificationFor(save, checkUpgrade);
}

void CharacterSelectionButton::FitWidths() {
    if (!_parentLayoutGroup) return;
    const float width = _parentLayoutGroup->Size().x;
    // A parent 340 wide gives 200 unselected and 340 selected. Without a parent the sizes stay as
    // they are.
    _initialButtonSize.x = width / 1.7f;
    _clickedButtonSize.x = width;
}

void CharacterSelectionButton::OnCreate() {
    SelectionButton::OnCreate();
    FitWidths();
    const auto index = static_cast<size_t>(_character);
    // A character beyond the end of the list keeps the sprite it has.
    if (_icon && index < _characterIcons.size()) _icon->SetSprite(_characterIcons[index]);
    UnlockCharacter();
}

void CharacterSelectionButton::OnEnable() {
    SelectionButton::OnEnable();
    FitWidths();
    // The toggle may already be on at this point, so the size follows it and does not wait for a
    // click.
    RectTransform::Of(Owner())->SetSizeDelta(_toggle->IsOn() ? _clickedButtonSize : _initialButtonSize);
    UnlockCharacter();
}

void CharacterSelectionButton::UnlockCharacter() {
    _characterSave = GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().GetCharacter(_character);
    if (_icon) _icon->SetColor(_characterSave->Unlocked ? Color::White : Color::Black);
    if (_isPreGameScreen) {
        if (_notification) _notification->TurnOff(false);
    } else {
        GetNotifications();
    }
}

void CharacterSelectionButton::GetNotifications() {
    if (!_notification || !_characterSave) return;
    CanShowNotificationFor(*_characterSave, true) ? _notification->TurnOn(false, false)
                                                  : _notification->TurnOff(false);
}

void CharacterSelectionButton::LevelUpCharacter() {
    if (_isPreGameScreen) {
        if (_notification) _notification->TurnOff(false);
    } else {
        GetNotifications();
    }
}

void CharacterSelectionButton::CallAction() {
    // Listeners run before the character is marked as viewed, so they can still tell that it was
    // new.
    OnCharacterClicked.Invoke(_character);
    if (!_characterSave) _characterSave = GlobalStatsManager::GetPlayerSave().GetCharacterSaveList().GetCharacter(_character);
    // Seen first: a "!" that only said "new" has done its work, and must not stay on a character with nothing to do.
    _characterSave->HasViewed = true;
    if (_notification && !CanShowNotificationFor(*_characterSave, true)) _notification->TurnOff(false);
    Log::Info("Character {0}", EnumName(_character));
}
