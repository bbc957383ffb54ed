/*
 * Fills the character page from the character's sheet and its saved progress, both for the
 * character selected on _playerCard. UpdateScreen redraws the page on opening, after a card
 * transition and after the upgrade panel reports a change. The upgrade button leads through
 * OpenUnlockScreen or OpenUpgradeScreen to OpenRecipe, which prepares the panel. The panel answers
 * through OnCharacterChanged, which redraws the page and then starts the unlock or level-up
 * routine.
 */
#include "shell/characters/character_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/text/local_numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/assets/resources.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/crafting/craft_screen_manager.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_card.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "run/messages.h"
#include "shell/pregame/character_selection_button.h"
#include "shell/pregame/pregame_screen_player_manager.h"
#include "shell/ui/ready_look.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// Returns a reference into the player's save, fetched anew on each call, so what is changed
// through it changes the save itself.
CharacterSaveList& Characters() { return GlobalStatsManager::GetPlayerSave().GetCharacterSaveList(); }

}  // namespace

REGISTER_TYPE(CharacterScreen) {
    FIELD(_skillName);
    FIELD(_skillDescription);
    FIELD(_perks);
    FIELD(_healthNumber);
    FIELD(_cooldownNumber);
    FIELD(_inputBlocker);
    FIELD(_upgradeHearts);
    FIELD(_skillIcon);
    FIELD(_upgradeButton);
    FIELD(_upgradeButtonText);
    FIELD(_charCardUnlock);
    FIELD(_charCardOriginal);
    FIELD(_back);
    FIELD(_playerCard);
    FIELD(_upgradeNotification);
    FIELD(_upgradeTooltip);
}

REGISTER_TYPE(CharScreenManager) {
    FIELD(_camera);
    FIELD(_playerManager);
    FIELD(_friendshipMeter);
    FIELD(_returnToMainScreen);
    FIELD(_currentSelectedLoadoutIndex);
    FIELD(_selectedStage);
}

void CharacterScreen::OnStart() {
    _back->OnClick().AddListener(Bind(this, [] {
        RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::character, EMenuScreen::main});
        StringSoundExtension::Play(Sound::Instance()->Back);
    }));
    _upgradeButton->OnClick().AddListener(Bind(this, &CharacterScreen::ClickOnUpgrade));
    _playerCard->OnEndTransition.AddListener(Bind(this, &CharacterScreen::UpdateScreen));
    _upgradeTooltip->OnCharacterChanged().Register(Bind(this, &CharacterScreen::OnCharacterChanged));
    // The unlock card and the input blocker start hidden; the routines below show them for as long
    // as an animation needs.
    _charCardUnlock->Owner().SetActive(false);
    if (_inputBlocker) _inputBlocker->SetActive(false);
}

void CharacterScreen::Open() {
    Owner().SetActive(true);
    // The card is enabled before the redraw, because UpdateScreen asks it which character to show.
    _playerCard->EnableScreen();
    UpdateScreen();
}

// Everything on the page follows the card's selection, not the character chosen for play, which is
// how a locked character can be looked at.
int CharacterScreen::ShownIndex() const { return _playerCard->SelectedCharacterIndex(); }

Ref<CharacterSheet> CharacterScreen::Shown() const { return _playerCard->SelectedCharacter(); }

void CharacterScreen::UpdateScreen() {
    // Browsing a locked character here leaves the one chosen for play as it was.
    GlobalStatsManager::UpdateSelectedCharacter(Characters().LastAvailableSelectedCharacter);

    const auto sheet = Shown();
    const std::string& name = sheet->Name();
    _skillName->SetTextCode(name + "SkillName");
    _skillDescription->SetTextCode(name + "SkillDescription");
    _perks->SetTextCode(name + "Perks");
    if (_skillIcon) _skillIcon->SetSprite(sheet->SkillSprite());

    const auto save = Characters().GetCharacter(ShownIndex());
    const int level = save->Level;
    // Health grows by a fixed bonus for each level: a base of 3 with a bonus of 0.5 at level 2
    // shows 0.5 * 2 + 3 = 4.
    _healthNumber->SetText(LocalNumbers::Number(sheet->LifeBonus() * static_cast<float>(level) + static_cast<float>(sheet->Health())));
    _cooldownNumber->SetText(Format(RosettaStone::GetText("unit_seconds"), LocalNumbers::Number(sheet->EvasionCooldown())));
    // Heart i stands for level i + 1, so level 3 shows hearts 0 to 2 and hides the rest.
    for (int i = 0; i < std::ssize(_upgradeHearts); ++i) _upgradeHearts[i]->SetActive(i < level);

    // A locked character is not marked by being looked at. The call comes before the badge check,
    // which is given the same save.
    if (save->Unlocked && !save->HasViewed) save->View();
    if (_upgradeNotification) {
        Characters().CanShowNotificationFor(*save, true) ? _upgradeNotification->TurnOn(false, false)
                                                          : _upgradeNotification->TurnOff(false);
    }
    ChangeUpgradeButtonText();
}

void CharacterScreen::ChangeUpgradeButtonText() {
    const auto save = Characters().GetCharacter(ShownIndex());
    // False both for a locked character and for one at the top level, so the lines below also ask
    // about Unlocked to tell the two apart. At the top level the text is set to the unlock
    // wording, but its container has been hidden.
    const bool canLevel = save->Unlocked && save->Level < CharacterSaveList::MAX_LEVEL;
    SceneObject& container = *_upgradeButtonText->Owner().Parent();
    container.SetActive(canLevel || !save->Unlocked);
    _upgradeButtonText->SetTextCode(canLevel ? "craft_button_characterLevelUp" : "character_unlock");
    // At the top level there is nothing left to spend on.
    _upgradeButton->SetInteractable(canLevel || !save->Unlocked);
    const int index = static_cast<int>(ShownIndex());
    // Affordability only feeds the look of the button. The interactable state set above does not
    // depend on it, so the panel can be opened to see a price that is still out of reach.
    const bool affordable =
        canLevel ? GlobalStatsManager::CanLevelUpCharacter(index) : GlobalStatsManager::CanUnlockCharacter(index);
    ReadyLook::Show(_upgradeButton->Owner(), affordable);
}

void CharacterScreen::ClickOnUpgrade() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    Characters().GetCharacter(ShownIndex())->Unlocked ? OpenUpgradeScreen() : OpenUnlockScreen();
}

void CharacterScreen::OpenUpgradeScreen() {
    const auto save = Characters().GetCharacter(ShownIndex());
    const auto& costs = Shown()->RankUpRequirement();
    // The costs are indexed by the current level, so entry 2 is the price of leaving level 2. The
    // panel stays closed at the top level and also when the list has no entry for this level,
    // which keeps the lookup below in range.
    if (save->Level >= CharacterSaveList::MAX_LEVEL || save->Level >= std::ssize(costs)) return;
    OpenRecipe(costs.at(save->Level), EWeaponOperation::characterLevelUp);
}

void CharacterScreen::OpenUnlockScreen() { OpenRecipe(Shown()->UnlockCount(), EWeaponOperation::characterUnlock); }

void CharacterScreen::OpenRecipe(int count, EWeaponOperation operation) {
    const auto sheet = Shown();
    Destroy(_recipe);
    _recipe = Resources::Create<WeaponRecipe>(sheet->Name() + "Friendship", *this);
    // Unlocking and levelling up both cost the same single ingredient; only the count and the
    // operation differ between them.
    _recipe->AddIngredient(sheet->UpgradeIngredient(), count);
    // The panel acts on this character, whichever is selected for play when the player confirms.
    _upgradeTooltip->SetCharacter(sheet->Character());
    _upgradeTooltip->EnableScreen(_recipe, operation, ERarity::common);
}

void CharacterScreen::OnCharacterChanged(ECharacter, EWeaponOperation operation) {
    // The redraw comes first, so the heart of a new level is already active when LevelUpRoutine
    // plays its animation. The character passed in is not used: the redraw and both routines go by
    // the card's selection.
    UpdateScreen();
    // Any operation other than characterUnlock is treated as a level-up.
    operation == EWeaponOperation::characterUnlock ? UnlockCharacter() : LevelUpCharacter();
}

void CharacterScreen::LevelUpCharacter() { StartRoutine(LevelUpRoutine()); }

Routine CharacterScreen::LevelUpRoutine() {
    StringSoundExtension::Play(Sound::Instance()->CharacterLevelUp);
    const int level = Characters().GetCharacter(ShownIndex())->Level;
    // Hearts count from 0 and levels from 1, so reaching level 3 animates heart 2. A level of 0,
    // or one beyond the hearts, skips the animation but still goes through the wait.
    if (level >= 1 && level <= std::ssize(_upgradeHearts)) {
        if (const auto animator = _upgradeHearts[level - 1]->GetComponent<Animator>()) animator->Play("Enter");
    }
    if (_inputBlocker) _inputBlocker->SetActive(true);
    co_await Seconds(CharacterScreen::LevelUpSeconds);
    if (_inputBlocker) _inputBlocker->SetActive(false);
    // The card's notification is refreshed only after the wait, once the input is free again.
    _playerCard->UpdateNotification();
}

void CharacterScreen::UnlockCharacter() { StartRoutine(UnlockRoutine()); }

Routine CharacterScreen::UnlockRoutine() {
    const int character = ShownIndex();
    const auto& sounds = Sound::Instance()->CharacterUnlock;
    // Sounds are matched by character index, and a character beyond the end of the list plays none
    // here.
    if (character < std::ssize(sounds)) StringSoundExtension::Play(sounds[character]);
    _charCardOriginal->Owner().SetActive(false);
    _charCardUnlock->Owner().SetActive(true);
    // The unlock card takes over the portrait of the original, so the swap keeps the same picture.
    _charCardUnlock->Portrait()->SetSprite(_charCardOriginal->Portrait()->GetSprite());
    if (const auto animator = _charCardUnlock->GetAnimator()) animator->Play("UnlockCharacterCard");
    if (_inputBlocker) _inputBlocker->SetActive(true);
    co_await Seconds(CharacterScreen::UnlockSeconds);
    // TurnWhite runs while the original card is still inactive, so the card comes back already
    // changed as the unlock card goes.
    _charCardOriginal->TurnWhite();
    _charCardOriginal->Owner().SetActive(true);
    _charCardUnlock->Owner().SetActive(false);
    if (_inputBlocker) _inputBlocker->SetActive(false);
    // The character's button loses its silhouette.
    for (const auto& button : _playerCard->CharacterButtons()) button->UnlockCharacter();
}
