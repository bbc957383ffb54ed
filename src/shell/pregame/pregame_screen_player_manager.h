#pragma once

#include <string>
#include <vector>

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "progress/characters/character_types.h"

class CharacterCard;
class CharacterSelectionButton;
class CharacterSheet;
class Label;
class LoadoutSelectionElement;
class PregameScreenManager;
class QuorinLoadoutSelectionElement;
class Sprite;
class TextMeshLocalizer;

// The character card with the buttons that choose who is on it, and that character's three weapons and three Quorins.
// With `_isPregame` off it serves the character screen, which may leave the cells out. Showing a character selects it,
// locked or not.
class PregameScreenPlayerManager : public Component {
public:
    static void Describe(TypeInfo<PregameScreenPlayerManager>& type);

    const std::vector<Ref<LoadoutSelectionElement>>& WeaponCells() const { return _loadoutSelectionElements; }
    const std::vector<Ref<QuorinLoadoutSelectionElement>>& QuorinCells() const {
        return _quorinLoadoutSelectionElements;
    }
    const std::vector<Ref<CharacterSelectionButton>>& CharacterButtons() const { return _characterSelectionButtons; }
    Ref<CharacterCard> Card() const { return _characterCard; }
    bool IsPregame() const { return _isPregame; }
    Ref<CharacterSheet> SelectedCharacter() const;
    int SelectedCharacterIndex() const { return _currentCharacterIndex; }

    // A fresh opening shows the last unlocked character chosen; coming from the loadout keeps the one that was shown.
    void EnablePregameScreen(bool fromLoadout);
    // The character screen's opening.
    void EnableScreen();

    // The index wraps round. Ignored while the card is turning.
    void UpdateCharacterCard(int index, bool playAnimations);
    // Waits for the card to stop turning.
    void OnCharacterClicked(ECharacter character);
    void UpdateLoadoutInfo();
    void UpdateLevelInfo();
    bool IsChanging() const { return isChanging; }
    // Refreshes the badge on the shown character's button.
    void UpdateNotification();
    // Goes back to the last unlocked character chosen, without showing it.
    void UpdateIndex();

    WiredEvent<> OnEndTransition;  // The card has a new face.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowLastAvailableCharacter();
    Routine UpdateCharacterCardRoutine(bool playAnimation);
    Routine WaitForAnimationCard(ECharacter character);
    void ShowPortrait();
    void UpdateCharacterPreGameNotification(int shown);

    std::vector<Ref<QuorinLoadoutSelectionElement>> _quorinLoadoutSelectionElements;  // By slot.
    std::vector<Ref<LoadoutSelectionElement>> _loadoutSelectionElements;
    Ref<CharacterCard> _characterCard;
    Ref<TextMeshLocalizer> _characterNameText;
    Ref<TextMeshLocalizer> _characterDescriptionText;
    Ref<Label> _characterLevel;  // May be absent.
    Ref<SceneObject> _friendshipElement;
    Ref<PregameScreenManager> _preGameScreen;
    int _currentCharacterIndex = 0;
    // By character, as the character collection lists them.
    std::vector<Ref<Sprite>> _characterCardSprites;
    std::vector<std::string> _characterCardNames;
    std::vector<std::string> _characterDescription;
    bool isChanging = false;  // The card is turning.
    std::vector<Ref<CharacterSelectionButton>> _characterSelectionButtons;  // By character.
    bool _isPregame = false;
    bool _canSelectCharacter = false;
};
