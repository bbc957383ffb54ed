#pragma once

#include <vector>

#include "combat/damage/element.h"
#include "progress/characters/character_types.h"
#include "progress/economy/ingredient_value.h"
#include "run/messages.h"
#include "shell/menu/menu_screen_base.h"

class Animator;
class AreaInfoPanel;
class Button;
class ElementIcon;
class ElementsTutorial;
class KeyConfirmationPopUp;
class Image;
class Label;
class PregameScreenLoadoutManager;
class PregameScreenPlayerManager;
class StaticLootElement;
class TextMeshLocalizer;

// The screen between choosing a stage and playing it. It tells what waits there and starts the run. One of its two
// halves shows at a time: the character with the loadout, or the candidates for the slot that is being changed.
class PregameScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<PregameScreenManager>& type);

    void Enter(const MenuVisit& visit) override { EnableScreen(visit.stage); }
    // The stage must be the selected one.
    void EnableScreen(Ref<StageData> stage);
    void DisableScreen() override;

    const std::vector<Ref<ElementIcon>>& ElementCells() const { return _elements; }
    Ref<PregameScreenPlayerManager> PlayerPanel() const { return _playerManager; }
    Ref<PregameScreenLoadoutManager> LoadoutGrid() const { return _loadoutManager; }

    void OnChangeLoadoutWeapon(int slot);
    void OnChangeLoadoutQuorin(int slot);
    void ShowDungeonHelp();

private:
    void OnStart() override;

    bool IsDungeon() const;
    void UpdateDisplayData();
    void ShowEnemyLevel();
    void ShowLoot();
    void ProcessLoot(Ref<StaticLootElement> row);
    // In the pair of icons that begins at `first`.
    void ShowElements(const std::vector<EElement>& elements, int first);
    void SetPlayInteractableStatus(ECharacter character, bool isDungeon);
    void OnCharacterSelected(const MessageTypes::CharacterSelected& message);
    void ShowElementalHelp();

    void ShowGrid(bool show);
    void CloseGrid();
    void OnChangeSelectedLoadoutWeapon(const MessageTypes::LoadoutWeaponSelected& message);
    void OnLoadoutWeaponEquiped(const MessageTypes::LoadoutWeaponEquiped& message);
    void OnChangeSelectedLoadoutQuorin(const MessageTypes::LoadoutQuorinSelected& message);
    // The info panel's equip button says whether the one shown is already in the slot being changed.
    void ShowIfEquipped(const std::shared_ptr<RuntimeWeapon>& weapon);
    void ShowIfEquipped(const std::shared_ptr<RuntimeQuorin>& quorin);
    void OnLoadoutQuorinEquiped(const MessageTypes::LoadoutQuorinEquiped& message);

    void OnReturnToMainScreen();
    void PlayGame();
    void OnPlayGame();

    Ref<PregameScreenPlayerManager> _playerManager;
    Ref<PregameScreenLoadoutManager> _loadoutManager;
    Ref<Button> _playButton;
    Ref<Button> _returnToMainScreen;
    Ref<TextMeshLocalizer> _stageName;
    Ref<TextMeshLocalizer> _dungeonName;
    Ref<AreaInfoPanel> _panel;
    std::vector<Ref<ElementIcon>> _elements;  // Two for the strong elements, then two for the weak.
    Ref<Label> _enemyLevel;
    Ref<SceneObject> _dangeIndicator;
    Ref<Button> _elementalHelpButton;
    Ref<Button> _dungeonHelpButton;
    Ref<SceneObject> _dungeonHelpPopUp;
    Ref<Animator> _dungeonHelpPopUpAnimator;
    Ref<ElementsTutorial> _elementsTutorial;
    Color _quorinDungeonsBGColor;
    Color _preGameDefaultBGColor;
    Ref<Image> _backgroundImage;
    Ref<Label> _keysCountText;
    Ref<SceneObject> _keysCountContainer;
    Ref<KeyConfirmationPopUp> _keyConfirmationPopUp;
    Color _normalEnemyLevelColor{0, 0, 1, 1};
    Color _dangerEnemyLevelColor{1, 0, 0, 1};
    Ref<Image> _ground;                       // What the character stands on.
    std::vector<Ref<Sprite>> _groundSprites;  // By EArea.

    int _currentSelectedLoadoutIndex = 0;
    int _currentSelectedQuorinLoadoutIndex = 0;
    Ref<StageData> _selectedStage;
    // What the stage can drop.
    std::vector<IngredientValue> _ingredients;
    std::vector<Ref<WeaponSheet>> _weapons;
    Ref<QuorinData> _quorin;
};
