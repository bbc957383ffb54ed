#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "progress/characters/character_types.h"

class SaveReport;
template <class T>
class TypeInfo;

// The progress made with one playable character.
struct CharacterSave {
    static void Describe(TypeInfo<CharacterSave>& type);

    void SetCharacter(ECharacter character) { Character = character; }
    void UnlockNow() { Unlocked = true; }
    void PlayAnimation() { HasPlayedAnimation = true; }
    void View() { HasViewed = true; }
    void LevelUp() { ++Level; }

    ECharacter Character = ECharacter::Torvel;
    int Level = 0;
    bool Unlocked = false;
    bool HasPlayedAnimation = false;  // Its unlock animation.
    bool HasViewed = false;           // Since it was unlocked.
};

// The six playable characters in the save, and which of them is chosen.
class CharacterSaveList {
public:
    static constexpr int CHARACTER_COUNT = 6;
    static constexpr int MAX_LEVEL = 5;

    static void Describe(TypeInfo<CharacterSaveList>& type);

    void NewGame();
    void Fix(SaveReport* report);

    const std::vector<std::shared_ptr<CharacterSave>>& CharacterSaves() const { return _characterSaves.value(); }
    // Those who cannot be played share one empty entry.
    std::shared_ptr<CharacterSave> GetCharacter(ECharacter character) const;
    std::shared_ptr<CharacterSave> GetCharacter(int character) const;

    // A character shows a badge when it is new, or, with `checkUpgrade`, when it can be levelled up.
    bool CanShowNotificationFor(const CharacterSave& entry, bool checkUpgrade) const;
    bool CanShowAnyCharacterNotitication(bool checkUpgrade) const;
    // The next other character with a badge, going round the list, or -1. `distance` receives the steps taken.
    int GetLoopNotification(int startIndex, int increment, bool checkUpgrade, int& distance) const;
    int GetRightmostNotification(int startIndex, bool checkUpgrade, int& distance) const;
    int GetLeftmostNotification(int startIndex, bool checkUpgrade, int& distance) const;

private:
    std::optional<std::vector<std::shared_ptr<CharacterSave>>> _characterSaves;
    std::shared_ptr<CharacterSave> _emptyEntry = std::make_shared<CharacterSave>();

public:
    int SelectedCharacter = 0;
    int LastAvailableSelectedCharacter = 0;  // The last one chosen that was unlocked.
    int ReviveCharacter = 0;
};
