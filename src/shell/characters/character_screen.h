#pragma once

#include <vector>

#include "progress/characters/character_types.h"
#include "progress/weapons/weapon_types.h"
#include "shell/menu/menu_screen_base.h"

class Button;
class CharacterCard;
class CharacterSheet;
class CraftScreenManager;
class Image;
class Label;
class NotificatioController;
class PregameScreenPlayerManager;
class TextMeshLocalizer;
class WeaponRecipe;

// The crew: the six characters on a card with their buttons, each one's skill, perks, health and cooldown, its level as
// hearts, and the button that unlocks or levels up the character on the card with its friendship item.
class CharacterScreen : public MenuScreenBase {
public:
    // How long the input is held while a heart fills and while the unlock card plays.
    static constexpr float LevelUpSeconds = 0.83f;
    static constexpr float UnlockSeconds = 2.5f;

    static void Describe(TypeInfo<CharacterScreen>& type);

    void Enter(const MenuVisit&) override { Open(); }
    void Open();
    void Close() { DisableScreen(); }

    // For the character on the card.
    void UpdateScreen();
    void UnlockCharacter();
    void LevelUpCharacter();
    void ChangeUpgradeButtonText();
    void ClickOnUpgrade();
    void OpenUpgradeScreen();
    void OpenUnlockScreen();

private:
    void OnStart() override;

    int ShownIndex() const;
    Ref<CharacterSheet> Shown() const;
    // Opens the recipe panel on `count` of the friendship item, for the character on the card.
    void OpenRecipe(int count, EWeaponOperation operation);
    void OnCharacterChanged(ECharacter character, EWeaponOperation operation);
    Routine LevelUpRoutine();
    Routine UnlockRoutine();

    Ref<TextMeshLocalizer> _skillName;
    Ref<TextMeshLocalizer> _skillDescription;
    Ref<TextMeshLocalizer> _perks;
    Ref<Label> _healthNumber;
    Ref<Label> _cooldownNumber;
    Ref<SceneObject> _inputBlocker;
    std::vector<Ref<SceneObject>> _upgradeHearts;  // By level, from 1.
    Ref<Image> _skillIcon;
    Ref<Button> _upgradeButton;
    Ref<TextMeshLocalizer> _upgradeButtonText;  // Its parent is the label's container.
    Ref<CharacterCard> _charCardUnlock;
    Ref<CharacterCard> _charCardOriginal;
    Ref<Button> _back;
    Ref<PregameScreenPlayerManager> _playerCard;
    Ref<NotificatioController> _upgradeNotification;
    Ref<CraftScreenManager> _upgradeTooltip;
    Ref<WeaponRecipe> _recipe;  // The one the panel was last opened on; it goes when the next is made.
};

// Holds what the character screen of old used; it does nothing.
class CharScreenManager : public Component {
public:
    static void Describe(TypeInfo<CharScreenManager>& type);

private:
    Ref<SceneObject> _camera;
    Ref<SceneObject> _playerManager;
    Ref<SceneObject> _friendshipMeter;
    Ref<SceneObject> _returnToMainScreen;
    int _currentSelectedLoadoutIndex = 0;
    Ref<SceneObject> _selectedStage;
};
