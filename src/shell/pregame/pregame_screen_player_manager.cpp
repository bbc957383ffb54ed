/*
 * Shows the character card, the character buttons and the loadout slots, and turns clicks into a
 * change of the selected character. UpdateCharacterCard is the centre: it sets
 * _currentCharacterIndex, informs GlobalStatsManager, raises CharacterSelected and starts the
 * routine that swaps the card's content. While that routine runs, isChanging is set; further card
 * updates are dropped, and clicks wait in WaitForAnimationCard. _isPregame decides which portraits
 * are used and whether badges are looked after. OnCreate has to fill the card lists before a card
 * can be shown.
 */
#include "shell/pregame/pregame_screen_player_manager.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_card.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/messages.h"
#include "shell/pregame/character_selection_button.h"
#include "shell/pregame/loadout_selection_element.h"
#include "shell/pregame/pregame_screen_manager.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(PregameScreenPlayerManager) {
    FIELD(_quorinLoadoutSelectionElements);
    FIELD(_loadoutSelectionElements);
    FIELD(_characterCard);
    FIELD(_characterNameText);
    FIELD(_characterDescriptionText);
    FIELD(_characterLevel);
    FIELD(_friendshipElement);
    FIELD(_preGameScreen);
    FIELD(OnEndTransition);
    FIELD(_characterSelectionButtons);
    FIELD(_isPregame);
}

namespace {

// Serves weapon and Quorin slots alike. The badge check also uses a slot's number as the weapon
// type it takes.
constexpr int LoadoutSlots = 3;
// The routine waits by time and does not ask the animator, so these have to fit the lengths of the
// two animations.
constexpr float SpinOutSeconds = 0.222f;
constexpr float SpinInSeconds = 0.167f;
constexpr float WaitAfterCardChange = 0.05f;

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

CharacterSaveList& Characters() { return Save().GetCharacterSaveList(); }

void PlayCharacterSelect(int index) {
    const auto& sounds = Sound::Instance()->CharacterSelect;
    // A character without a sound of its own is silent rather than an error.
    if (index >= 0 && index < std::ssize(sounds)) StringSoundExtension::Play(sounds[index]);
}

}  // namespace

void PregameScreenPlayerManager::OnCreate() {
    // The three lists are filled in the order of AllCharacters, so one index finds the same
    // character in each of them, in the save and among the buttons.
    for (const auto& sheet : GlobalStatsManager::AllCharacters()) {
        _characterCardSprites.push_back(_isPregame ? sheet->PortraitSprite() : sheet->NoBorderPortraitSprite());
        _characterCardNames.push_back(sheet->NameTag());
        _characterDescription.push_back(sheet->DescriptionTag());
    }
}

void PregameScreenPlayerManager::OnStart() {
    isChanging = false;
    for (int i = 0; i < std::ssize(_loadoutSelectionElements); ++i) {
        // The slot number is captured by value, so each button keeps its own instead of sharing
        // the loop's last one.
        _loadoutSelectionElements[i]->GetButton()->OnClick().AddListener(
            [screen = _preGameScreen, i] { screen->OnChangeLoadoutWeapon(i); });
    }
    for (int i = 0; i < std::ssize(_quorinLoadoutSelectionElements); ++i) {
        _quorinLoadoutSelectionElements[i]->GetButton()->OnClick().AddListener(
            [screen = _preGameScreen, i] { screen->OnChangeLoadoutQuorin(i); });
    }
    const int characterCount = static_cast<int>(GlobalStatsManager::AllCharacters().size());
    for (int i = 0; i < std::ssize(_characterSelectionButtons); ++i) {
        const auto& button = _characterSelectionButtons[i];
        button->OnCharacterClicked.AddListener(Bind(this, &PregameScreenPlayerManager::OnCharacterClicked));
        // Buttons beyond the last character are hidden: with 6 buttons and 4 characters, buttons 4
        // and 5 go.
        button->Owner().SetActive(i < characterCount);
        button->SetIsPreGameScreen(_isPregame);
    }
    const int last = Characters().LastAvailableSelectedCharacter;
    // Selected before the card and the slots are filled, since both read the selection made here.
    GlobalStatsManager::UpdateSelectedCharacter(last);
    PlayCharacterSelect(last);
    // Selecting the button shows its character; that must not look like a change.
    _currentCharacterIndex = last;
    ShowLastAvailableCharacter();
    UpdateLoadoutInfo();
}

// A card routine cut short by hiding the panel would leave the card turning for good, and every later choice of
// character would be ignored.
void PregameScreenPlayerManager::OnDisable() { isChanging = false; }

Ref<CharacterSheet> PregameScreenPlayerManager::SelectedCharacter() const {
    // Follows the card's index. at() throws if that index is no character, instead of reading past
    // the end.
    return GlobalStatsManager::AllCharacters().at(_currentCharacterIndex);
}

void PregameScreenPlayerManager::ShowLastAvailableCharacter() {
    const int last = Characters().LastAvailableSelectedCharacter;
    if (last < std::ssize(_characterSelectionButtons)) {
        const auto& button = _characterSelectionButtons[last];
        if (!button->GetToggle()->IsOn()) button->SelectButton(false);
    }
    UpdateCharacterCard(last, false);
}

void PregameScreenPlayerManager::EnablePregameScreen(bool fromLoadout) {
    // Set before a button is selected, for the same reason as in OnStart.
    _currentCharacterIndex = Characters().LastAvailableSelectedCharacter;
    // Has to be set before UpdateLoadoutInfo, which uses it to choose between the globally
    // selected character and the card's index.
    _canSelectCharacter = fromLoadout;
    int index = _currentCharacterIndex;
    if (fromLoadout) {
        // Back from the grid, the character whose slot was just changed must show, and that is the
        // selected one, which need not be the last available one in the save.
        index = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    } else {
        UpdateCharacterCard(index, false);
        PlayCharacterSelect(index);
        if (index < std::ssize(_characterSelectionButtons)) {
            const auto& button = _characterSelectionButtons[index];
            if (!button->GetToggle()->IsOn()) button->SelectButton(false);
        }
    }
    UpdateCharacterCard(index, false);
    UpdateLoadoutInfo();
}

void PregameScreenPlayerManager::EnableScreen() {
    // Puts the card's index back to the saved character first, so that selecting the button below
    // is not taken for a change.
    UpdateIndex();
    const int last = _currentCharacterIndex;
    if (last < std::ssize(_characterSelectionButtons)) {
        const auto& button = _characterSelectionButtons[last];
        if (!button->GetToggle()->IsOn()) button->SelectButton(false);
    }
    UpdateCharacterCard(last, false);
    PlayCharacterSelect(last);
}

void PregameScreenPlayerManager::UpdateIndex() { _currentCharacterIndex = Characters().LastAvailableSelectedCharacter; }

void PregameScreenPlayerManager::UpdateCharacterCard(int index, bool playAnimations) {
    // During a card change the call is dropped, not queued; a caller that must not lose it has to
    // wait as OnCharacterClicked does.
    if (_characterCardNames.empty() || _characterDescription.empty() || isChanging) return;
    // Compared before _currentCharacterIndex is overwritten below; afterwards the two would be
    // equal and nothing would ever spin.
    playAnimations = playAnimations && index != _currentCharacterIndex;
    if (playAnimations) StringSoundExtension::Play(Sound::Instance()->SwitchArrow);
    const int count = static_cast<int>(_characterCardNames.size());
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // count: with 5 characters, -1 gives -1, then 4, and stays 4, while 5 gives 0.
    index = ((index % count) + count) % count;
    _currentCharacterIndex = index;
    // A locked character gets the arrow sound but not its own.
    if (playAnimations && Characters().GetCharacter(index)->Unlocked) PlayCharacterSelect(index);
    // Selected before the message is raised, because the message carries the selected character
    // and its listeners judge by it.
    GlobalStatsManager::UpdateSelectedCharacter(index);
    RaiseMessage(MessageTypes::CharacterSelected{GlobalStatsManager::SelectedCharacter()});
    StartRoutine(UpdateCharacterCardRoutine(playAnimations));
    // The slots change at once, while the card is still spinning.
    UpdateLoadoutInfo();
}

void PregameScreenPlayerManager::OnCharacterClicked(ECharacter character) {
    if (isChanging) {
        // A click during a spin is not lost; it is carried out once the card has come to rest.
        StartRoutine(WaitForAnimationCard(character));
    } else {
        UpdateCharacterCard(static_cast<int>(character), true);
    }
}

Routine PregameScreenPlayerManager::WaitForAnimationCard(ECharacter character) {
    co_await Until([this] { return !isChanging; });
    co_await Seconds(WaitAfterCardChange);
    // UpdateCharacterCard tests isChanging again, so if another change has begun during the short
    // pause, this click gives way to it.
    UpdateCharacterCard(static_cast<int>(character), true);
}

Routine PregameScreenPlayerManager::UpdateCharacterCardRoutine(bool playAnimation) {
    // Left before isChanging is set, so that an early exit cannot keep the lock closed.
    if (_characterCardNames.empty() || _characterDescription.empty() || _characterCardSprites.empty()) co_return;
    isChanging = true;
    const auto animator = _characterCard ? _characterCard->GetAnimator() : Ref<Animator>();
    // Without animation, or without an animator, there is no wait in the routine: the content is
    // swapped in one go.
    if (playAnimation && animator) {
        animator->Play("SpinOut");
        co_await Seconds(SpinOutSeconds);
    }
    // The level, portrait and name are swapped between the two spins, so that the old character
    // turns away and the new one turns in.
    UpdateLevelInfo();
    ShowPortrait();
    // Read after the wait, so that the name and description belong to the same character as the
    // portrait just set.
    const int index = _currentCharacterIndex;
    _characterNameText->SetTextCode(_characterCardNames.at(index));
    if (playAnimation && animator) animator->Play("SpinIn");
    OnEndTransition.Invoke();
    _characterDescriptionText->SetTextCode(_characterDescription.at(index));
    if (playAnimation && animator) co_await Seconds(SpinInSeconds);
    // Released only after the turn inwards, so a waiting click cannot cut it off.
    isChanging = false;
    const auto save = Characters().GetCharacter(index);
    // Only an unlocked character is marked as viewed; a locked one stays new until it is seen
    // after its unlocking.
    if (save->Unlocked && !save->HasViewed) save->View();
}

void PregameScreenPlayerManager::ShowPortrait() {
    if (!_characterCard) return;
    const int index = _currentCharacterIndex;
    const auto& sheet = GlobalStatsManager::AllCharacters().at(index);
    const bool unlocked = Characters().GetCharacter(index)->Unlocked;
    const auto portrait = _characterCard->Portrait();
    const auto second = _characterCard->Character();
    if (_isPregame) {
        portrait->SetColor(Color::White);
        // An unlocked character needs one picture, so the second image is hidden. A locked one is
        // made of two: its border portrait here and the borderless one in the second image.
        if (unlocked) {
            portrait->SetSprite(_characterCardSprites.at(index));
            if (second) second->Owner().SetActive(false);
        } else {
            if (second) {
                second->Owner().SetActive(true);
                second->SetSprite(sheet->NoBorderPortraitSprite());
            }
            portrait->SetSprite(sheet->BorderPortraitSprite());
        }
    } else {
        portrait->SetSprite(_characterCardSprites.at(index));
        // Outside pregame a locked character keeps the same sprite and is blackened instead.
        portrait->SetColor(unlocked ? Color::White : Color::Black);
    }
}

void PregameScreenPlayerManager::UpdateLevelInfo() {
    if (!_characterLevel) return;
    const int level = Characters().GetCharacter(_currentCharacterIndex)->Level;
    // At level 0 the number and the friendship element are both hidden; from level 1 on they show
    // together.
    const bool shown = level > 0;
    _characterLevel->Owner().SetActive(shown);
    if (_friendshipElement) _friendshipElement->SetActive(shown);
    if (shown) _characterLevel->SetText(std::to_string(level));
}

void PregameScreenPlayerManager::UpdateNotification() {
    // A character without a button has no place for a notification and is passed over.
    if (_currentCharacterIndex < std::ssize(_characterSelectionButtons))
        _characterSelectionButtons[_currentCharacterIndex]->LevelUpCharacter();
}

void PregameScreenPlayerManager::UpdateLoadoutInfo() {
    const int shown = _canSelectCharacter ? static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character())
                                          : _currentCharacterIndex;
    const auto& save = Save();
    const auto stage = GlobalStatsManager::SelectedStage();
    // Bounded by the cells and by the slots: with 5 cells only the first 3 are filled, and with 2
    // cells the third slot is not shown.
    for (int i = 0; i < std::ssize(_loadoutSelectionElements) && i < LoadoutSlots; ++i) {
        const auto sheet = save.GetEquipment(shown, i);
        _loadoutSelectionElements[i]->UpdateDisplayOnPreGame(sheet ? GlobalStatsManager::GetWeapon(sheet) : nullptr,
                                                              i, stage, true);
    }
    for (int i = 0; i < std::ssize(_quorinLoadoutSelectionElements) && i < LoadoutSlots; ++i) {
        auto quorin = save.GetQuorinLoadout(shown, i);
        // A Quorin in the save that is not unlocked is shown as an empty slot.
        if (quorin && !quorin->IsUnlocked()) quorin = nullptr;
        _quorinLoadoutSelectionElements[i]->UpdateDisplayOnPreGame(quorin, i, i == 0, false, 0);
    }
    UpdateCharacterPreGameNotification(shown);
    UpdateLevelInfo();
}

void PregameScreenPlayerManager::UpdateCharacterPreGameNotification(int shown) {
    if (!_isPregame) return;
    const auto& save = Save();
    const auto hasCraftedOfType = [&](int type) {
        return std::ranges::any_of(save.RuntimeWeapons(), [&](const auto& weapon) {
            return weapon && weapon->Sheet() && weapon->Crafted() &&
                   static_cast<int>(weapon->Sheet()->WeaponType()) == type;
        });
    };
    for (int c = 0; c < std::ssize(_characterSelectionButtons); ++c) {
        // The character on show needs no badge, as its empty slots are in view, and a locked one
        // cannot be equipped yet.
        if (c == shown || !Characters().GetCharacter(c)->Unlocked) continue;
        const auto badge = _characterSelectionButtons[c]->Notification();
        if (!badge) continue;
        // Slot 1 asks for a crafted weapon of type 1, and so on. Both loops stop once the badge is
        // on, and nothing here turns one off.
        for (int slot = 0; slot < LoadoutSlots && !badge->IsTurnedOn(); ++slot) {
            if (!save.GetEquipment(c, slot) && hasCraftedOfType(slot)) badge->TurnOn(false, false);
        }
        for (int slot = 0; slot < LoadoutSlots && !badge->IsTurnedOn(); ++slot) {
            if (save.GetQuorin(c, slot)) continue;
            // Spare means unlocked and not worn by this character. With two slots filled and only
            // those two unlocked, the empty third slot raises no badge; a third unlocked Quorin
            // does.
            const bool spare = std::ranges::any_of(save.RuntimeQuorins(), [&](const auto& quorin) {
                return quorin && quorin->IsUnlocked() && !save.HaveQuorinOnLoadout(c, quorin->QuorinId());
            });
            if (spare) badge->TurnOn(false, false);
        }
    }
}
