/*
 * Holds one entry per playable character and finds which of them deserve a badge. Fix sets up the
 * rules that the other methods lean on: exactly CHARACTER_COUNT entries, none of them null, each
 * at the index of its own character. It must therefore run on loaded data before anything is
 * asked; NewGame uses the same path to build the list from nothing. The badge searches all rest on
 * CanShowNotificationFor.
 */
#include "progress/save/character_save_list.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/save_fixer.h"
#include "utils/collections/list_extensions.h"

REGISTER_TYPE(CharacterSave) {
    FIELD(Character);
    FIELD(Level);
    FIELD(Unlocked);
    FIELD(HasPlayedAnimation);
    FIELD(HasViewed);
}

REGISTER_TYPE(CharacterSaveList) {
    FIELD(_characterSaves);
    FIELD(SelectedCharacter);
    FIELD(LastAvailableSelectedCharacter);
    FIELD(ReviveCharacter);
}

void CharacterSaveList::NewGame() { Fix(nullptr); }

void CharacterSaveList::Fix(SaveReport* report) {
    if (!_characterSaves) {
        SaveFixer::SafeAppendToBuilder(report, "CharacterSaveList::_characterSaves was null");
        _characterSaves.emplace();
    }
    auto& entries = *_characterSaves;
    if (entries.size() != CHARACTER_COUNT) {
        SaveFixer::ReportCount(report, "_charactersUnlocked", entries.size(), CHARACTER_COUNT);
        // Entries can still be null after this, which is why the loop that fills them comes next.
        ListExtensions::Resize(entries, CHARACTER_COUNT);
    }
    for (int i = 0; i < CHARACTER_COUNT; ++i) {
        if (!entries[i]) entries[i] = std::make_shared<CharacterSave>();
        CharacterSave& entry = *entries[i];
        // Brought into range without a report: a level of 9 becomes 5, and -1 becomes 0.
        entry.Level = std::clamp(entry.Level, 0, MAX_LEVEL);
        const auto correct = static_cast<ECharacter>(i);
        if (entry.Character == correct) continue;
        SaveFixer::SafeAppendToBuilder(
            report, Format("CharacterSaveList => character at index {0} was wrong. It was {1}, the correct is {2}", i,
                           entry.Character, correct));
        // Only the character is changed, to fit the index; the level and flags stay with the
        // position. A newly made entry starts as Torvel, so it is put right here too.
        entry.SetCharacter(correct);
    }
    // Marking the animation and the view as done keeps the starting character from being announced
    // as new. A new game takes this path as well, since its entries begin locked.
    if (CharacterSave& first = *entries[0]; !first.Unlocked) {
        SaveFixer::SafeAppendToBuilder(
            report, "CharacterSaveList => Torvel was LOCKED. It needs to be unlocked since the beginning");
        first.UnlockNow();
        first.PlayAnimation();
        first.View();
    }
    for (int* choice : {&SelectedCharacter, &LastAvailableSelectedCharacter, &ReviveCharacter}) {
        // Index 0 is a fitting fallback because that character has just been made sure to be
        // unlocked. Whether a choice within range is unlocked is not checked.
        if (*choice < 0 || *choice >= CHARACTER_COUNT) *choice = 0;
    }
}

std::shared_ptr<CharacterSave> CharacterSaveList::GetCharacter(ECharacter character) const {
    return GetCharacter(static_cast<int>(character));
}

std::shared_ptr<CharacterSave> CharacterSaveList::GetCharacter(int character) const {
    // An index of 6 or more gives the shared empty entry, so anything written to it would show up
    // for every such index. A negative index makes at() throw.
    return character < CHARACTER_COUNT ? CharacterSaves().at(character) : _emptyEntry;
}

bool CharacterSaveList::CanShowNotificationFor(const CharacterSave& entry, bool checkUpgrade) const {
    if (!entry.Unlocked) return false;
    if (!entry.HasViewed) return true;
    // The level is compared first, so the hub is not asked about a character already at the top.
    return checkUpgrade && entry.Level < MAX_LEVEL &&
           GlobalStatsManager::CanLevelUpCharacter(static_cast<int>(entry.Character));
}

bool CharacterSaveList::CanShowAnyCharacterNotitication(bool checkUpgrade) const {
    return std::ranges::any_of(CharacterSaves(),
                               [&](const auto& entry) { return CanShowNotificationFor(*entry, checkUpgrade); });
}

int CharacterSaveList::GetLoopNotification(int startIndex, int increment, bool checkUpgrade, int& distance) const {
    int index = startIndex;
    for (distance = 0; distance < CHARACTER_COUNT;) {
        // Adding the count and taking the remainder twice keeps the index in range when stepping
        // down: from 0 with -1 it goes to -1, then 5. From 4 with +1 and a badge at 1, the search
        // visits 5, 0 and 1 and sets distance to 3.
        index = ((index + increment) % CHARACTER_COUNT + CHARACTER_COUNT) % CHARACTER_COUNT;
        // Back at the start, every other character has been seen. The start itself is not tested,
        // and distance is left at 5 when stepping by one.
        if (index == startIndex) break;
        ++distance;
        if (CanShowNotificationFor(*GetCharacter(index), checkUpgrade)) return index;
    }
    return -1;
}

// Gives the nearest badge in the direction of rising indices, not the farthest.
int CharacterSaveList::GetRightmostNotification(int startIndex, bool checkUpgrade, int& distance) const {
    return GetLoopNotification(startIndex, 1, checkUpgrade, distance);
}

int CharacterSaveList::GetLeftmostNotification(int startIndex, bool checkUpgrade, int& distance) const {
    return GetLoopNotification(startIndex, -1, checkUpgrade, distance);
}
