#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/material.h"
#include "progress/weapons/weapon_types.h"
#include "shell/menu/menu_screen_base.h"

class Animator;
class Button;
class CraftScreenManager;
class ElementsTutorial;
class Image;
class Label;
class NotificatioController;
class Sprite;
class StatUpgradeButton;
class TextMeshLocalizer;
class WeaponCraftScreenManager;
class WeaponSheet;
class WeaponStatDisplay;

// One weapon of the codex in full: its picture, element, fire mode, ammunition and values, its rank stars and, once
// crafted, a row for each trait that can be upgraded. From here a weapon is crafted, ranked up or has a trait raised.
class WeaponInfoScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<WeaponInfoScreenManager>& type);

    void Enter(const MenuVisit& visit) override;
    void EnableScreen(Ref<WeaponSheet> sheet);
    void DisableScreen() override;

    void UpdateGUIData();
    // Once the third stage is open, explains trait upgrades and ranks when the weapon can afford them.
    void AskForUpgradeTutorials(const RuntimeWeapon& weapon);
    void UpgradeStat(EWeaponTrait trait, std::shared_ptr<RuntimeWeapon> weapon);

    void ShowAsRank(int rank);
    void ShowAsPreviousRank();
    void ShowAsCurrentRank();
    // The star of the newest rank springs in; the tween ends with it.
    Tween AnimateNewRank();
    void StartUnlockRoutine();
    void StartUpgradeRoutine();

    void OnClickOnTraitUpUnavailable();
    void OnUpgradeButtonPressed();
    void OnReturnButtonPressed();

    const std::shared_ptr<RuntimeWeapon>& SelectedWeapon() const { return _selectedWeapon; }

private:
    void OnCreate() override;
    void ShowDetails(const WeaponSheet& sheet);
    void OnElementButtonPressed();
    Routine AnimationRoutine(std::string trigger, float seconds);

    std::vector<Ref<Sprite>> _weaponFireTypeIcons;  // By fire mode.
    Ref<Label> _traitPoints;
    Ref<Image> _weaponIcon;
    Ref<Image> _weaponElementIcon;
    Ref<Button> _weaponElementButton;
    Ref<ElementsTutorial> _elementsTutorial;
    Ref<TextMeshLocalizer> _weaponElementText;
    Ref<Image> _weaponFireTypeIcon;
    Ref<TextMeshLocalizer> _weaponFireTypeText;
    Ref<Image> _weaponAmmoIcon;
    Ref<Label> _weaponAmmoText;
    Ref<TextMeshLocalizer> _weaponNameText;
    Ref<TextMeshLocalizer> _weaponDescriptionText;
    Ref<TextMeshLocalizer> _weaponAmmoTextLocalizer;
    std::vector<Ref<WeaponStatDisplay>> _weaponStats;
    std::vector<Ref<StatUpgradeButton>> _statUpgradeButtons;
    Ref<NotificatioController> _craftNotification;
    std::vector<Ref<Image>> _rankStars;
    Ref<Button> _upgradeButton;
    Ref<TextMeshLocalizer> _upgradeButtonText;
    Ref<Button> _returnButton;
    Ref<CraftScreenManager> _upgradeScreen;
    Ref<WeaponCraftScreenManager> _weaponUpgradeScreen;
    Ref<Animator> _weaponAnimator;
    float _unlockWeaponAnimation = 1.2f;
    float _upgradeWeaponAnimation = 1.2f;
    std::shared_ptr<RuntimeWeapon> _selectedWeapon;

    std::vector<std::unique_ptr<Material>> _starMaterials;
};
