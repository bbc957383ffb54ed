#include "shell/characters/character_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quests/main_quest_stats.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_card.h"
#include "progress/characters/character_sheet.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/character_save_list.h"
#include "progress/save/player_save.h"
#include "progress/services/popup_manager.h"
#include "run/messages.h"
#include "shell/pregame/character_selection_button.h"
#include "shell/pregame/pregame_screen_player_manager.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

namespace {

constexpr float LevelUpSeconds = 0.83f;
constexpr float UnlockSeconds = 2.5f;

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
    _charCardUnlock->Owner().SetActive(false);
    if (_inputBlocker) _inputBlocker->SetActive(false);
}

void CharacterScreen::Open() {
    Owner().SetActive(true);
    _playerCard->EnableScreen();
    UpdateScreen();
}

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
    _healthNumber->SetText(ToText(sheet->LifeBonus() * static_cast<float>(level) + static_cast<float>(sheet->Health())));
    _cooldownNumber->SetText(ToText(sheet->EvasionCooldown()));
    for (int i = 0; i < std::ssize(_upgradeHearts); ++i) _upgradeHearts[i]->SetActive(i < level);

    if (save->Unlocked && !save->HasViewed) save->View();
    if (_upgradeNotification) {
        Characters().CanShowNotificationFor(*save, true) ? _upgradeNotification->TurnOn(false, false)
                                                          : _upgradeNotification->TurnOff(false);
    }
    ChangeUpgradeButtonText();
}

void CharacterScreen::ChangeUpgradeButtonText() {
    const auto save = Characters().GetCharacter(ShownIndex());
    const bool canLevel = save->Unlocked && save->Level < CharacterSaveList::MAX_LEVEL;
    SceneObject& container = *_upgradeButtonText->Owner().Parent();
    container.SetActive(canLevel || !save->Unlocked);
    _upgradeButtonText->SetTextCode(canLevel ? "Upgrade" : "character_unlock");
    // At the top level there is nothing left to spend on.
    _upgradeButton->SetInteractable(canLevel || !save->Unlocked);
}

void CharacterScreen::ClickOnUpgrade() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    Characters().GetCharacter(ShownIndex())->Unlocked ? OpenUpgradeScreen() : OpenUnlockScreen();
}

void CharacterScreen::OpenUpgradeScreen() {
    const auto save = Characters().GetCharacter(ShownIndex());
    const auto& costs = Shown()->RankUpRequirement();
    if (save->Level >= CharacterSaveList::MAX_LEVEL || save->Level >= std::ssize(costs)) return;
    AskToSpend(costs.at(save->Level), false);
}

void CharacterScreen::OpenUnlockScreen() { AskToSpend(Shown()->UnlockCount(), true); }

void CharacterScreen::AskToSpend(int count, bool unlock) {
    const auto sheet = Shown();
    const auto item = sheet->UpgradeIngredient();
    const int held = GlobalStatsManager::GetIngredientAmount(item);
    const std::string itemName = RosettaStone::GetText(item->NameTag());
    const std::string name = RosettaStone::GetText(sheet->NameTag());
    if (held < count) {
        PopupManager::Instance()->ShowRaw(RosettaStone::GetText("character_missing_title"),
                                          Format(RosettaStone::GetText("character_missing_item"), count, itemName, held),
                                          RosettaStone::GetText("ok_confirm"), "");
        return;
    }
    const int character = ShownIndex();
    const int level = Characters().GetCharacter(character)->Level;
    PopupContent ask{
        .title = RosettaStone::GetText(unlock ? "character_unlock_title" : "character_level_up_title"),
        .description = unlock ? Format(RosettaStone::GetText("character_unlock_ask"), count, itemName, name)
                              : Format(RosettaStone::GetText("character_level_up_ask"), count, itemName, name, level + 1),
        .okKey = "yes_confirm",
        .cancelKey = "no_confirm",
        .isSingleButton = false,
        .onOk = Bind(this, [this, character, count, unlock] { Spend(character, count, unlock); }),
    };
    PopupManager::Instance()->ShowComplex(ask);
}

void CharacterScreen::Spend(int character, int count, bool unlock) {
    const auto save = Characters().GetCharacter(character);
    const auto& sheet = GlobalStatsManager::AllCharacters().at(character);
    // Checked again: another press may have spent the items, or done the change, since the question was asked.
    const bool stillPossible = unlock ? !save->Unlocked : save->Unlocked && save->Level < CharacterSaveList::MAX_LEVEL;
    if (!stillPossible || !GlobalStatsManager::HasEnoughMaterials(sheet->UpgradeIngredient()->Id(), count)) return;

    GlobalStatsManager::ConsumeIngredient(sheet->UpgradeIngredient()->Id(), count);
    if (unlock) {
        save->UnlockNow();
    } else {
        save->LevelUp();
        auto& levels = GlobalStatsManager::GetPlayerSave().GetMainQuestStats().FriendshipLevel();
        if (character < std::ssize(levels)) levels[character].SetValue(save->Level);
    }
    GlobalStatsManager::SaveGame();
    UpdateScreen();
    unlock ? UnlockCharacter() : LevelUpCharacter();
}

void CharacterScreen::LevelUpCharacter() { StartRoutine(LevelUpRoutine()); }

Routine CharacterScreen::LevelUpRoutine() {
    StringSoundExtension::Play(Sound::Instance()->CharacterLevelUp);
    const int level = Characters().GetCharacter(ShownIndex())->Level;
    if (level >= 1 && level <= std::ssize(_upgradeHearts)) {
        if (const auto animator = _upgradeHearts[level - 1]->GetComponent<Animator>()) animator->Play("Enter");
    }
    if (_inputBlocker) _inputBlocker->SetActive(true);
    co_await Seconds(LevelUpSeconds);
    if (_inputBlocker) _inputBlocker->SetActive(false);
    _playerCard->UpdateNotification();
}

void CharacterScreen::UnlockCharacter() { StartRoutine(UnlockRoutine()); }

Routine CharacterScreen::UnlockRoutine() {
    const int character = ShownIndex();
    const auto& sounds = Sound::Instance()->CharacterUnlock;
    if (character < std::ssize(sounds)) StringSoundExtension::Play(sounds[character]);
    _charCardOriginal->Owner().SetActive(false);
    _charCardUnlock->Owner().SetActive(true);
    _charCardUnlock->Portrait()->SetSprite(_charCardOriginal->Portrait()->GetSprite());
    if (const auto animator = _charCardUnlock->GetAnimator()) animator->Play("UnlockCharacterCard");
    if (_inputBlocker) _inputBlocker->SetActive(true);
    co_await Seconds(UnlockSeconds);
    _charCardOriginal->TurnWhite();
    _charCardOriginal->Owner().SetActive(true);
    _charCardUnlock->Owner().SetActive(false);
    if (_inputBlocker) _inputBlocker->SetActive(false);
    // The character's button loses its silhouette.
    for (const auto& button : _playerCard->CharacterButtons()) button->UnlockCharacter();
}
