#pragma once

#include <memory>
#include <vector>

#include "progress/characters/character_types.h"
#include "shell/ui/selection_button.h"

struct CharacterSave;
class NotificatioController;
class RectTransform;
class Sprite;

// The button that chooses one character, on the pregame and character screens (the template pregame/crew holds all
// six). It shows a silhouette while the character is locked.
class CharacterSelectionButton : public SelectionButton {
public:
    static void Describe(TypeInfo<CharacterSelectionButton>& type);

    // For a character that is new or, with `checkUpgrade`, can be levelled up.
    static bool CanShowNotificationFor(const CharacterSave& save, bool checkUpgrade);

    ECharacter Character() const { return _character; }
    Ref<NotificatioController> Notification() const { return _notification; }
    bool IsPreGameScreen() const { return _isPreGameScreen; }
    void SetIsPreGameScreen(bool value) { _isPreGameScreen = value; }

    // Brings the picture and the badge up to date with the save.
    void UnlockCharacter();
    // The badge alone. On the pregame screen that turns it off: there the player panel decides.
    void LevelUpCharacter();
    void GetNotifications();

    WiredEvent<ECharacter> OnCharacterClicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CallAction() override;
    void FitWidths();

    ECharacter _character = ECharacter::Torvel;
    std::vector<Ref<Sprite>> _characterIcons;  // By character.
    Ref<NotificatioController> _notification;
    bool _isPreGameScreen = false;
    Ref<RectTransform> _parentLayoutGroup;  // The selected button is as wide as this.

    std::shared_ptr<CharacterSave> _characterSave;
};
