/*
 * Unlocks characters as levels are won and has each one announced once. GetAnimationsToPlay
 * updates the save and lists the characters still to be announced; WaitAnimations plays that list
 * through a single overlay, and the overlay calls back to light the badge on the character screen.
 */
#include "shell/tutorials/new_character_tutorial_unlocker.h"

#include "engine/assets/resources.h"
#include "engine/reflection/describe.h"
#include "meta/badges/notificatio_controller.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "shell/tutorials/new_character_animation.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"

REGISTER_TYPE(NewCharacterTutorialUnlocker) { FIELD(_characterNotification); }

namespace {
// Every eleven stages won bring one more character.
constexpr int StagesPerCharacter = 11;
constexpr int CharacterCount = 6;

CharacterSaveList& Characters() { return GlobalStatsManager::GetPlayerSave().GetCharacterSaveList(); }
}  // namespace

void NewCharacterTutorialUnlocker::OnEnable() {
    NewTutorialUnlockManager::ForceCheckForTutorials();
    CheckCharacterScreenNotification(false);
}

// Also called by the overlay during a reveal, with `animate` set; opening the menu sets the badge
// without animation.
void NewCharacterTutorialUnlocker::CheckCharacterScreenNotification(bool animate) {
    if (!_characterNotification) return;
    if (Characters().CanShowAnyCharacterNotitication(true)) {
        _characterNotification->TurnOn(animate, false);
    } else {
        _characterNotification->TurnOff(animate);
    }
}

const std::vector<std::shared_ptr<CharacterSave>>& NewCharacterTutorialUnlocker::GetAnimationsToPlay() {
    const int firstLocked = GlobalStatsManager::GetNextLockedLevel(0);
    for (int i = 0; i < CharacterCount; ++i) {
        const auto character = Characters().GetCharacter(i);
        // Character 2 needs 2 * 11 + 1 = 23 to lie below the first locked level, so it comes when
        // that is 24, not yet at 23. Character 0 needs only level 1 below it.
        if (character && i * StagesPerCharacter + 1 < firstLocked && !character->Unlocked) character->UnlockNow();
    }
    _animationsToPlay.clear();
    for (const auto& character : Characters().CharacterSaves()) {
        // Goes by the save alone, so a character unlocked in some other way is announced too.
        if (character && character->Unlocked && !character->HasPlayedAnimation) _animationsToPlay.push_back(character);
    }
    return _animationsToPlay;
}

// The list is taken by value, as the cached one may be rebuilt while this routine waits.
Routine NewCharacterTutorialUnlocker::WaitAnimations(std::vector<std::shared_ptr<CharacterSave>> characters) {
    for (size_t i = 0; i < characters.size(); ++i) {
        co_await PlayCharacterAnimation(characters[i]);
        // The save is told after the reveal, so a character whose reveal was cut short is not
        // marked as announced.
        characters[i]->PlayAnimation();
        // Pauses only between two reveals: three characters make two pauses, and nothing waits
        // after the last.
        if (i + 1 < characters.size()) co_await Seconds(0.5f);
    }
}

Routine NewCharacterTutorialUnlocker::PlayCharacterAnimation(std::shared_ptr<CharacterSave> character) {
    // The overlay is made on first need as a child of this object, then kept for later characters.
    if (!_newCharacterAnimation) {
        const Ref<SceneObject> overlay =
            Instantiate(Resources::LoadTemplate("CharacterAnimation"), Ref<SceneObject>(&Owner()));
        overlay->SetName("CharacterAnimation");
        _newCharacterAnimation = overlay->GetComponent<NewCharacterAnimation>();
    }
    co_await _newCharacterAnimation->PlayAnimation(this, character);
}
