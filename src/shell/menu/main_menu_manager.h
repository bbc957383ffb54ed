#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "run/messages.h"

class MainScreenManager;
class MenuScreenBase;

// The root of the menu scene. It owns the scene's message router, switches screens on ChangeScreen, and remembers the
// stage, weapon and Quorin last announced, so that the next screen can open on them.
class MainMenuManager : public Component {
public:
    static void Describe(TypeInfo<MainMenuManager>& type);

    // The last switch.
    MessageTypes::ChangeScreen CurrentScreen() const { return _currentScreen; }
    Ref<MainScreenManager> MainScreen() const { return _mainScreen; }
    Ref<MenuScreenBase> GundexScreen() const { return _gundexScreen; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnChanceScreen(const MessageTypes::ChangeScreen& change);
    void Close(EMenuScreen screen);
    void Open(EMenuScreen screen, EMenuScreen from);
    Ref<MenuScreenBase> ScreenOf(EMenuScreen screen) const;

    void OnTovinsWorkshopWeaponSelected(const MessageTypes::GundexWeaponSelected& message);
    void OnTovinsWorkshopQuorinSelected(const MessageTypes::GundexQuorinSelected& message);
    void OnStageSelected(const MessageTypes::StageSelected& message);
    void OnPaddingChanging(float, float);
    void OnSliderPointerUp();

    Ref<MainScreenManager> _mainScreen;
    Ref<MenuScreenBase> _pregameScreen;
    Ref<MenuScreenBase> _gundexScreen;
    Ref<MenuScreenBase> _craftScreen;
    Ref<MenuScreenBase> _inventoryScreen;
    Ref<MenuScreenBase> _marketScreen;
    Ref<MenuScreenBase> _infoScreenManager;
    Ref<MenuScreenBase> _quorinInfoScreenManager;
    Ref<MenuScreenBase> _characterScreen;
    Ref<MenuScreenBase> questsScreen;
    Ref<SceneObject> _areaMapPanel;  // The world map: the access button shows only over that.

    std::shared_ptr<RuntimeWeapon> _weaponToCraft;
    std::shared_ptr<RuntimeQuorin> _quorinSelected;
    Ref<StageData> _selectedStage;
    MessageTypes::ChangeScreen _currentScreen;
};
