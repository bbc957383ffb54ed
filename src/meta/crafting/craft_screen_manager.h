#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "events/event_slot.h"
#include "progress/characters/character_types.h"
#include "progress/economy/economy_types.h"
#include "progress/helpers/wired_events.h"
#include "progress/weapons/weapon_types.h"
#include "shell/menu/menu_screen_base.h"

class AllegianceBarTooltip;
class Animator;
class Button;
class GundexScreenManager;
class Image;
class Label;
class RecipeDisplayManager;
class Sprite;
class TextMeshLocalizer;
class TraitTooltip;
class WeaponInfoScreenManager;
class WeaponRecipe;

// The recipe panel: what crafting a weapon, ranking it up, upgrading a trait, or unlocking or levelling a character
// costs, and whether the player can pay. Confirming spends the recipe, does the work, grants allegiance, counts it
// for the quests and saves. The weapon is the one picked in the codex; the character, the one on the card.
class CraftScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<CraftScreenManager>& type);

    // As the craft screen of the menu: the craft recipe of the weapon picked last.
    void Enter(const MenuVisit& visit) override;
    void EnableScreen(Ref<WeaponRecipe> recipe, EWeaponOperation operation, ERarity rarity);
    void DisableScreen() override;

    void SetWeapon(std::shared_ptr<RuntimeWeapon> weapon) { _runtimeWeapon = std::move(weapon); }
    void SetTrait(EWeaponTrait trait) { _trait = trait; }
    // The character that an unlock or a level-up acts on.
    void SetCharacter(ECharacter character) { _character = character; }

    virtual void OnReturnButtonPressed();
    virtual void EnableRankUpDisplay();
    virtual void ConsumeIngredients();
    void OnButtonPressed() { ConsumeIngredients(); }

    void EnableTraitUpDisplay();
    void SetFullUpgraded();
    void EnableCharacterUpgradeDisplay();
    void EnableCharacterUnlockDisplay();

    // After a character was unlocked or levelled up, for the character screen to redraw and celebrate.
    IEventRegister<ECharacter, EWeaponOperation>& OnCharacterChanged() { return _onCharacterChanged; }
    void UpdateCharacterScreen(EWeaponOperation operation);

    bool CanCraft() const { return _canCraft; }
    EWeaponOperation CurrentOperation() const { return _currentOperation; }
    Ref<WeaponRecipe> CurrentRecipe() const { return _currentRecipe; }

protected:
    void OnCreate() override;
    // The bindings, made when the panel first becomes active.
    virtual void Setup();

    // The weapon that the operation changes: the codex's pick, else the one that the panel was given.
    std::shared_ptr<RuntimeWeapon> TargetWeapon() const;
    // Whether the operation can still be done to its weapon or character, whatever it costs.
    bool OperationStillApplies() const;
    void ConsumeRecipeResources(Ref<WeaponRecipe> recipe);
    void ShowSoftCost();
    void ShowAllegianceReward(const std::string& format);
    void SetButtonLabelColor(bool affordable);

    Ref<WeaponInfoScreenManager> _weaponInfo;
    Ref<AllegianceBarTooltip> _allegianceBarTooltip;
    Ref<RecipeDisplayManager> _recipeDisplayManager;
    Ref<WeaponInfoScreenManager> _weaponInfoScreenManager;
    Ref<Button> _craftButton;
    Ref<SceneObject> _velmarPointsDisplay;
    Ref<SceneObject> _bountyCostDisplay;
    Ref<TextMeshLocalizer> _buttonText;
    Ref<Label> _velmarPtsText;
    Ref<Label> _starsAmountText;
    std::vector<std::string> _buttonTexts;  // By operation.
    Ref<SceneObject> _recipeDisplayPanel;
    Ref<Button> _returnButton;
    std::vector<Ref<SceneObject>> _titles;  // By operation.
    Ref<Label> _currentTraitValue;
    Ref<Label> _nextTraitValue;
    Ref<Image> _arrowTrait;
    Ref<Button> _help;
    Ref<TraitTooltip> _traitTooltip;
    Ref<Image> _traitIcon;
    Color _ingredientColorDefault = Color::White;
    Color _ingredientColorInsufficient{1, 0.35f, 0.31f, 1};
    Color _buttonColorUnavailable{0.67f, 0.7f, 0.78f, 1};
    Ref<Sprite> _locked;
    Ref<Sprite> _craft;
    Ref<Animator> _animator;
    Ref<TextMeshLocalizer> _traitTitleText;
    Ref<TextMeshLocalizer> _characterLevelUpText;
    Ref<GundexScreenManager> _gundexScreen;
    WiredEventVoid _onUpgradePressed;

    Ref<WeaponRecipe> _currentRecipe;
    EWeaponOperation _currentOperation = EWeaponOperation::craft;
    bool _canCraft = false;
    EWeaponTrait _trait = EWeaponTrait::BaseDamage;
    ERarity _rarity = ERarity::common;
    std::shared_ptr<RuntimeWeapon> _runtimeWeapon;
    ECharacter _character = ECharacter::Torvel;

private:
    void UpdateWeaponScreen(int allegiance, EWeaponOperation operation, float waitTime);
    void RankUpWeapon(int allegiance, EWeaponOperation operation);
    static Routine RankUpAnimation(Ref<WeaponInfoScreenManager> screen, Ref<AllegianceBarTooltip> tooltip,
                                   int allegiance);
    void ApplyToWeapon(RuntimeWeapon& weapon);
    void ApplyToCharacter();
    void SetWindowHeight(float height);
    void ShowTitle(EWeaponOperation operation);

    EventSlot<ECharacter, EWeaponOperation> _onCharacterChanged;
};
