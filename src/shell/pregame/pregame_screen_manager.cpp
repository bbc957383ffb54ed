/*
 * Runs the screen where a chosen stage is looked over, the loadout is changed and the run is
 * started. EnableScreen stores the stage, and UpdateDisplayData fills the name, level, loot and
 * element icons from it before it hands over to the player panel. A click on a slot arrives in
 * OnChangeLoadoutWeapon or OnChangeLoadoutQuorin, which remember the slot and swap the panel for
 * the grid. The selected messages only preview an item; the equipped messages write to the player
 * save for the remembered slot, and CloseGrid swaps back. A change of character comes in as a
 * message and sets the play button again.
 */
#include "shell/pregame/pregame_screen_manager.h"

#include <fmt/format.h>

#include "combat/damage/element_icon.h"
#include "combat/damage/elements_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/core/message_router.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/quorins/key_confirmation_pop_up.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/characters/character_sheet.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/save/player_save.h"
#include "progress/stages/area_data.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loading/global_loading_manager.h"
#include "run/loot/drop_rows.h"
#include "run/loot/static_loot_element.h"
#include "shell/areas/area_info_panel.h"
#include "shell/pregame/pregame_screen_loadout_manager.h"
#include "shell/pregame/pregame_screen_player_manager.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(PregameScreenManager) {
    FIELD(_playerManager);
    FIELD(_loadoutManager);
    FIELD(_playButton);
    FIELD(_returnToMainScreen);
    FIELD(_stageName);
    FIELD(_dungeonName);
    FIELD(_panel);
    FIELD(_elements);
    FIELD(_enemyLevel);
    FIELD(_dangeIndicator);
    FIELD(_elementalHelpButton);
    FIELD(_dungeonHelpButton);
    FIELD(_dungeonHelpPopUp);
    FIELD(_dungeonHelpPopUpAnimator);
    FIELD(_elementsTutorial);
    FIELD(_quorinDungeonsBGColor);
    FIELD(_preGameDefaultBGColor);
    FIELD(_backgroundImage);
    FIELD(_keysCountText);
    FIELD(_keysCountContainer);
    FIELD(_keyConfirmationPopUp);
    FIELD(_normalEnemyLevelColor);
    FIELD(_dangerEnemyLevelColor);
    FIELD(_ground);
    FIELD(_groundSprites);
    METHOD(ShowDungeonHelp);
    // The screen must be listening before its player panel first announces a character.
    PRIORITY(-5);
}

namespace {

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

void Play(const SoundPath& sound) { StringSoundExtension::Play(sound); }

}  // namespace

// The listeners added here stay through hiding and showing the screen. Only the dungeon help
// listener comes and goes, with EnableScreen and DisableScreen.
void PregameScreenManager::OnStart() {
    AddHandler(Bind(this, &PregameScreenManager::OnLoadoutWeaponEquiped));
    AddHandler(Bind(this, &PregameScreenManager::OnChangeSelectedLoadoutWeapon));
    AddHandler(Bind(this, &PregameScreenManager::OnLoadoutQuorinEquiped));
    AddHandler(Bind(this, &PregameScreenManager::OnChangeSelectedLoadoutQuorin));
    AddHandler(Bind(this, &PregameScreenManager::OnCharacterSelected));

    // The play and return buttons must be assigned. The optional controls are tested for null, and
    // without one its feature is simply left out.
    _playButton->OnClick().AddListener(Bind(this, &PregameScreenManager::PlayGame));
    _returnToMainScreen->OnClick().AddListener(Bind(this, &PregameScreenManager::OnReturnToMainScreen));
    if (_elementalHelpButton) _elementalHelpButton->OnClick().AddListener(Bind(this, &PregameScreenManager::ShowElementalHelp));
    // For a dungeon this is the way to OnPlayGame: PlayGame merely opens the popup, and the run
    // starts when the popup reports back.
    if (_keyConfirmationPopUp) _keyConfirmationPopUp->OnPlay().Register(Bind(this, &PregameScreenManager::OnPlayGame));
    ShowGrid(false);
}

// False until EnableScreen has stored a stage, so a character announced before that is judged by
// its unlock alone, without keys.
bool PregameScreenManager::IsDungeon() const {
    return _selectedStage && _selectedStage->GameMode() == EGameMode::quorinDungeon;
}

void PregameScreenManager::EnableScreen(Ref<StageData> stage) {
    Owner().SetActive(true);
    // Stored before anything else is set up, because IsDungeon reads it for the play button, the
    // key counter and the background. UpdateDisplayData dereferences it, so the stage must not be
    // null.
    _selectedStage = stage;
    if (_keyConfirmationPopUp) _keyConfirmationPopUp->Owner().SetActive(false);
    // Judged for the character selected so far. UpdateDisplayData then has the player panel
    // announce its own character, and OnCharacterSelected judges the button again for that one.
    SetPlayInteractableStatus(GlobalStatsManager::SelectedCharacter()->Character(), IsDungeon());
    if (_keysCountContainer) _keysCountContainer->SetActive(IsDungeon());
    UpdateDisplayData();
    if (_dungeonHelpButton)
        _dungeonHelpButton->OnClick().AddListener(Bind(this, &PregameScreenManager::ShowDungeonHelp));
}

void PregameScreenManager::DisableScreen() {
    if (_dungeonHelpButton)
        _dungeonHelpButton->OnClick().RemoveListener(Bind(this, &PregameScreenManager::ShowDungeonHelp));
    Owner().SetActive(false);
}

void PregameScreenManager::ShowDungeonHelp() {
    Play(Sound::Instance()->ClickOnButton);
    // Activated first, so that the animation plays on a popup that is already showing.
    if (_dungeonHelpPopUp) _dungeonHelpPopUp->SetActive(true);
    if (_dungeonHelpPopUpAnimator) _dungeonHelpPopUpAnimator->Play("Show");
}

void PregameScreenManager::ShowElementalHelp() {
    Play(Sound::Instance()->ClickOnButton);
    if (_elementsTutorial) _elementsTutorial->Show();
}

// Play

void PregameScreenManager::SetPlayInteractableStatus(ECharacter character, bool isDungeon) {
    const bool unlocked = GlobalStatsManager::GetCharacterUnlocked(static_cast<int>(character));
    // Outside a dungeon no keys are needed, so an unlocked character is enough. The key label is
    // not touched on this path.
    if (!isDungeon) return _playButton->SetInteractable(unlocked);

    const int keys = Save().GetCurrencyValue(ECurrencyType::KeyCurrency);
    const auto dungeon = GlobalStatsManager::SelectedQuorinDungeon();
    // With no dungeon selected the cost is 0 and the key test passes. At a cost of 3, a player
    // with 2 keys gets a disabled button and a red x3; with 3 keys the button works, if the
    // character is unlocked, and the x3 is white.
    const int cost = dungeon ? dungeon->KeyCost() : 0;
    _playButton->SetInteractable(unlocked && keys >= cost);
    if (_keysCountText) {
        // The label tells what the dungeon costs, not how many keys the player owns; only its
        // colour depends on the latter.
        _keysCountText->SetText(fmt::format("x{}", cost));
        _keysCountText->SetColor(keys < cost ? Color::Red : Color::White);
    }
}

// The player panel raises this at every card update, even when the character stays the same, so
// the handler must be harmless to repeat.
void PregameScreenManager::OnCharacterSelected(const MessageTypes::CharacterSelected& message) {
    if (message.characterSheet) SetPlayInteractableStatus(message.characterSheet->Character(), IsDungeon());
}

void PregameScreenManager::PlayGame() {
    if (!IsDungeon()) return OnPlayGame();
    // The popup asks, and pays the keys as the run starts.
    Play(Sound::Instance()->ClickOnButton);
    if (_keyConfirmationPopUp) _keyConfirmationPopUp->Open();
}

void PregameScreenManager::OnPlayGame() {
    Play(Sound::Instance()->PlayButton);
    MusicManager::Instance().Stop(false);
    const auto& stages = GlobalStatsManager::AllStages();
    const auto loading = GlobalLoadingManager::Instance();
    // The intro replaces the normal load only for the first stage of all at difficulty 0. The test
    // for empty comes first because front() on an empty container is undefined.
    if (!stages.empty() && _selectedStage == stages.front() && Save().Difficulty() == 0) {
        loading->GoToIntroWithTransition();
    } else {
        loading->GoToGameplay(_selectedStage);
    }
}

// The stage

void PregameScreenManager::UpdateDisplayData() {
    if (_backgroundImage) _backgroundImage->SetColor(IsDungeon() ? _quorinDungeonsBGColor : _preGameDefaultBGColor);
    if (_dungeonName) _dungeonName->SetTextCode(_selectedStage->StageNameTag());
    if (_stageName) _stageName->SetTextCode(_selectedStage->StageNameTag());
    if (_ground) {
        const int area = GlobalStatsManager::SelectedAreaIndex();
        // An area without a sprite keeps the ground shown before. With 4 sprites, indexes 0 to 3
        // are used, while -1 or 4 changes nothing.
        if (area >= 0 && area < std::ssize(_groundSprites)) _ground->SetSprite(_groundSprites[area]);
    }
    ShowEnemyLevel();
    ShowLoot();
    ShowElements(_selectedStage->StrongElements(), 0);
    ShowElements(_selectedStage->WeakElements(), 2);
    // Passing false marks a fresh visit: the panel goes to the last available character in the
    // save instead of keeping the one selected now.
    _playerManager->EnablePregameScreen(false);
}

void PregameScreenManager::ShowEnemyLevel() {
    int64_t level = 0;
    // The mode is taken from the globally selected stage but the level is looked up for
    // _selectedStage, so the two agree only while both are the same stage.
    const auto selected = GlobalStatsManager::SelectedStage();
    const auto mode = selected ? selected->GameMode() : EGameMode::story;
    // These modes take the player's VelmarRank as the enemy level, whatever area the stage lies
    // in.
    if (mode == EGameMode::patrols || mode == EGameMode::quorinDungeon) {
        level = GlobalStatsManager::VelmarRank();
    } else if (const auto area = GlobalStatsManager::SelectedArea(); area && area->GetStage(_selectedStage)) {
        level = area->GetStage(_selectedStage)->EnemyLevel();
    } else {
        // Not a stage of the selected area: the area that holds it knows its level.
        level = GlobalStatsManager::GetPowerLevelFromStage(_selectedStage);
    }
    // One test drives the bold text, the colour and the danger indicator, so they cannot disagree.
    // Without a selected stage there is no warning.
    const bool weaker = selected && GlobalStatsManager::IsWeakerThanLevel();
    if (_enemyLevel) {
        _enemyLevel->SetText(weaker ? fmt::format("<b>{}</b>", level) : fmt::format("{}", level));
        _enemyLevel->SetColor(weaker ? _dangerEnemyLevelColor : _normalEnemyLevelColor);
    }
    if (_dangeIndicator) _dangeIndicator->SetActive(weaker);
}

void PregameScreenManager::ShowLoot() {
    // ProcessLoot only adds to these, so the previous stage's loot has to go first. They are
    // fields because CloseGrid builds the panel from them again without working the loot out anew.
    _ingredients.clear();
    _weapons.clear();
    _quorin = {};
    // The order matters for the Quorin alone: ProcessLoot overwrites it, so when both rows name
    // one, the end chest's is shown. Weapons and ingredients of the two rows are merged.
    ProcessLoot(_selectedStage->StaticLoot());
    // What the run's end chest will hold, as the run gives it.
    if (GlobalStatsManager::GivesEndChest(*_selectedStage)) ProcessLoot(_selectedStage->EndChestLoot());
    // Sorted after both rows are in, so that rarity orders the merged list and not each row by
    // itself.
    ZephonHelpers::SortIngredientsByRarity(_ingredients);
    // A patrol's card promises Runes and Bounty besides its loot; the screen that follows lists them too.
    PromisedCurrencies currencies;
    if (const auto reward = _selectedStage->EndChestLoot();
        reward && _selectedStage->GameMode() == EGameMode::patrols) {
        currencies = {reward->HardCurrencyDrop().Max(), reward->SoftCurrencyDrop().Max()};
    }
    if (_panel) _panel->BuildPanel(_ingredients, _weapons, _quorin, false, currencies);
}

void PregameScreenManager::ProcessLoot(Ref<StaticLootElement> row) {
    if (!row) return;
    for (const auto& drop : row->Weapons()) {
        // A weapon whose Range().y is 0 cannot drop and is left out. One that is already listed,
        // from this row or the row before, is not listed twice.
        if (drop.Range().y > 0 && std::ranges::count(_weapons, drop.Weapon()) == 0) _weapons.push_back(drop.Weapon());
    }
    for (const auto& drop : row->Ingredients()) {
        if (drop.MaxCount() <= 0) continue;
        const bool listed = std::ranges::any_of(_ingredients, [&](const IngredientValue& value) {
            return value.Ingredient() == drop.Ingredient();
        });
        // Entered with 1 whatever the MaxCount, since the list tells what can drop and not how
        // much. An ingredient with a MaxCount of 5 in both rows still makes one entry of 1.
        if (!listed) _ingredients.emplace_back(drop.Ingredient(), 1);
    }
    // A row without a Quorin leaves the one found in an earlier row.
    if (row->Quorin()) _quorin = row->Quorin();
}

void PregameScreenManager::ShowElements(const std::vector<EElement>& elements, int first) {
    for (int cell = 0; cell < 2; ++cell) {
        // A list shorter than four cells is accepted; the cells that are missing are passed over.
        if (first + cell >= std::ssize(_elements)) return;
        const auto& icon = _elements[first + cell];
        // The first of a pair always shows; data must give each stage an element of each kind.
        const bool shown = cell < std::ssize(elements);
        // With one weak element and `first` at 2, cell 2 shows it and cell 3 is hidden. A third
        // element of a kind would have no cell and is not shown.
        icon->Owner().SetActive(shown || cell == 0);
        if (shown) icon->SetElement(elements[cell]);
    }
}

// The loadout

void PregameScreenManager::ShowGrid(bool show) {
    // Both halves are switched in one place so that they stay opposite. OnReturnToMainScreen looks
    // at the grid alone to know which half is open.
    _loadoutManager->Owner().SetActive(show);
    _playerManager->Owner().SetActive(!show);
}

void PregameScreenManager::CloseGrid() {
    // The player panel must be active again before EnablePregameScreen, which starts a card
    // routine on it. Passing true there keeps the selected character.
    ShowGrid(false);
    _playerManager->EnablePregameScreen(true);
    if (_panel) _panel->BuildPanel(_ingredients, _weapons, _quorin, true);
}

void PregameScreenManager::OnChangeLoadoutWeapon(int slot) {
    // Remembered for the whole visit to the grid: OnLoadoutWeaponEquiped saves into this slot and
    // ShowIfEquipped compares with it, so it must be set before either runs.
    _currentSelectedLoadoutIndex = slot;
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    const auto equipped = Save().GetEquipment(character, slot);
    ShowGrid(true);
    Play(equipped ? Sound::Instance()->ClickOnButton : Sound::Instance()->LobbyEmptyGunSlot);
    _loadoutManager->EnableScreen(slot, equipped, GlobalStatsManager::SelectedStage());
    // The grid opens on what the slot holds, so its numbers are there to compare with.
    const auto current = equipped ? GlobalStatsManager::GetWeapon(equipped) : nullptr;
    if (_panel) _panel->SetWeaponInfo(current);
    ShowIfEquipped(current);
    _loadoutManager->ChangeWeaponHighlight(current);
}

void PregameScreenManager::OnChangeLoadoutQuorin(int slot) {
    _currentSelectedQuorinLoadoutIndex = slot;
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    const bool isEmpty = !Save().GetQuorin(character, slot);
    ShowGrid(true);
    Play(isEmpty ? Sound::Instance()->LobbyEmptyGunSlot : Sound::Instance()->ClickOnButton);
    _loadoutManager->UpdateQuorinGridElements();
    // Unlike the weapon grid, this one opens with no item shown, because a worn Quorin is not
    // among the candidates.
    if (_panel) _panel->SetQuorinInfo(nullptr);
    // The typed empty pointer picks the Quorin overload; a bare nullptr would fit both and not
    // compile.
    ShowIfEquipped(std::shared_ptr<RuntimeQuorin>());
}

// Only a preview: nothing is saved until the equipped message comes, so leaving the grid now keeps
// the old weapon.
void PregameScreenManager::OnChangeSelectedLoadoutWeapon(const MessageTypes::LoadoutWeaponSelected& message) {
    Play(Sound::Instance()->Confirm);
    if (_panel) _panel->SetWeaponInfo(message.selectedWeapon);
    ShowIfEquipped(message.selectedWeapon);
    _loadoutManager->ChangeWeaponHighlight(message.selectedWeapon);
}

void PregameScreenManager::OnLoadoutWeaponEquiped(const MessageTypes::LoadoutWeaponEquiped& message) {
    // Without a weapon nothing is saved and the grid stays open.
    if (!message.selectedWeapon) return;
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    Save().SetEquipment(character, _currentSelectedLoadoutIndex, message.selectedWeapon->Sheet());
    CloseGrid();
}

void PregameScreenManager::OnChangeSelectedLoadoutQuorin(const MessageTypes::LoadoutQuorinSelected& message) {
    Play(Sound::Instance()->Confirm);
    if (_panel) _panel->SetQuorinInfo(message.runtimeQuorin);
    ShowIfEquipped(message.runtimeQuorin);
    _loadoutManager->ChangeQuorinHighlight(message.runtimeQuorin);
}

void PregameScreenManager::OnLoadoutQuorinEquiped(const MessageTypes::LoadoutQuorinEquiped& message) {
    const auto& quorin = message.runtimeQuorin;
    // A missing or locked Quorin is not ignored as a missing weapon is: an empty Ref is saved to
    // the slot, and the grid closes.
    const auto data = quorin && quorin->IsUnlocked() ? quorin->Data() : Ref<QuorinData>();
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    Save().SetQuorin(character, _currentSelectedQuorinLoadoutIndex, data);
    CloseGrid();
}

void PregameScreenManager::OnReturnToMainScreen() {
    Play(Sound::Instance()->Close);
    // The button works in two steps. While the grid is open it only goes back to the character;
    // pressed again, it asks for the main menu.
    if (_loadoutManager->Owner().IsActiveSelf()) return CloseGrid();
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::pregame, EMenuScreen::main});
}

void PregameScreenManager::ShowIfEquipped(const std::shared_ptr<RuntimeWeapon>& weapon) {
    if (!_panel) return;
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    const auto inSlot = Save().GetEquipment(character, _currentSelectedLoadoutIndex);
    // Sheets are compared, as the save keeps a sheet per slot and not a runtime weapon. An empty
    // slot or a null weapon counts as not equipped.
    _panel->ShowAsEquipped(weapon && inSlot && weapon->Sheet() == inSlot);
}

void PregameScreenManager::ShowIfEquipped(const std::shared_ptr<RuntimeQuorin>& quorin) {
    if (!_panel) return;
    const int character = static_cast<int>(GlobalStatsManager::SelectedCharacter()->Character());
    // Quorin slots have their own index, so the weapon slot opened last has no influence here.
    const auto inSlot = Save().GetQuorin(character, _currentSelectedQuorinLoadoutIndex);
    _panel->ShowAsEquipped(quorin && inSlot && quorin->Data() == inSlot);
}
