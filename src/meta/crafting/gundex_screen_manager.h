#pragma once

#include <memory>
#include <vector>

#include "progress/helpers/wired_events.h"
#include "progress/weapons/weapon_types.h"
#include "shell/menu/menu_screen_base.h"

class Button;
class CraftScreenManager;
class Image;
class TextMeshLocalizer;
class LoadoutSelectionElement;
class MainScreenManager;
class NotificatioController;
class QuorinLoadoutSelectionElement;
class Sprite;

// The codex: every player weapon of one loadout slot, or every Quorin, in a grid under four tabs. A tab's badge tells
// that something in it can be crafted or improved. Picking a weapon opens its info screen, picking a Quorin its own.
class GundexScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<GundexScreenManager>& type);

    void Enter(const MenuVisit& visit) override { EnableScreen(visit.from == EMenuScreen::main); }
    // Coming from the hub resets the tab badges that the player has looked at, all but the primary tab's.
    void EnableScreen(bool resetConsumeNotificantion);
    void DisableScreen() override;

    void SetCurrentWeaponClass(EWeaponType type);
    void SetQuorins();

    void UpdateTabs(bool quorinTab);
    void UpdateGridElements();
    void UpdateQuorinGridElements();
    void UpdateNotifications();
    void UpdateQuorinNotifications();

    const std::shared_ptr<RuntimeWeapon>& SelectedWeapon() const { return _selectedWeapon; }
    const std::shared_ptr<RuntimeQuorin>& SelectedQuorin() const { return _selectedQuorin; }
    EWeaponType CurrentWeaponType() const { return _currentWeaponType; }

    void OnWeaponSelected(Ref<LoadoutSelectionElement> cell);
    void OnQuorinSelected(Ref<QuorinLoadoutSelectionElement> cell);
    void OnReturnButtonPressed();

private:
    void OnCreate() override;
    void ShowRandomPortrait();
    void MarkFirstCell(Ref<Button> button) const;

    Ref<SceneObject> _gundexDisplayElementModel;
    Ref<SceneObject> _gundexQuorinDisplayElementModel;
    Ref<MainScreenManager> _mainScreen;
    Ref<SceneObject> _gridContentHolder;
    std::vector<Ref<SceneObject>> _activeTabs;    // Primary, secondary, sidearm, Quorins.
    std::vector<Ref<SceneObject>> _inactiveTabs;  // The same; these carry the buttons.
    Ref<Button> _returnButton;
    Ref<CraftScreenManager> _craftScreenManager;
    std::vector<Ref<NotificatioController>> _notifications;  // One a tab; the last is the Quorins'.
    std::vector<Ref<Sprite>> _tovinSpriteRefs;
    Ref<Image> _tovinThumbnail;
    Ref<TextMeshLocalizer> _tovinHint;  // Optional: what Tovin says about the tab.

    int _tovinSpriteIndex = 0;
    std::vector<std::shared_ptr<RuntimeWeapon>> _validWeapons;
    EWeaponType _currentWeaponType = EWeaponType::primary;
    std::vector<std::shared_ptr<RuntimeQuorin>> _validQuorins;
    std::shared_ptr<RuntimeQuorin> _selectedQuorin;
    std::vector<Ref<LoadoutSelectionElement>> _gridElements;
    std::vector<Ref<QuorinLoadoutSelectionElement>> _quorinGridElements;
    std::shared_ptr<RuntimeWeapon> _selectedWeapon;
};

// A weapon's tile on its own, with a background that tells whether it can be made or improved.
class GundexDisplayElement : public Component {
public:
    static void Describe(TypeInfo<GundexDisplayElement>& type);

    void UpdateDisplayData(std::shared_ptr<RuntimeWeapon> weapon);
    void UpdateDisplayData();

    const std::shared_ptr<RuntimeWeapon>& MyWeapon() const { return _myWeapon; }
    void SetMyWeapon(std::shared_ptr<RuntimeWeapon> weapon) { _myWeapon = std::move(weapon); }

private:
    void OnCreate() override;

    Ref<Image> _backgroundImage;
    Ref<Image> _weaponIcon;
    Ref<Sprite> _lockedWeaponSprite;
    Ref<Sprite> _maxedWeaponSprite;
    Ref<Sprite> _upgradeableWeaponSprite;
    Ref<Sprite> _craftableWeaponSprite;
    Ref<Sprite> _validWeaponSprite;
    WiredEventRuntimeWeapon _onButtonPressed;
    std::shared_ptr<RuntimeWeapon> _myWeapon;
};
