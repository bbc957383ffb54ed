#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "shell/menu/menu_screen.h"

class RuntimeQuorin;
class RuntimeWeapon;
class StageData;

// What a screen is opened with: where the player comes from, and the last choices that any screen has announced.
struct MenuVisit {
    EMenuScreen from = EMenuScreen::main;
    Ref<StageData> stage;                   // From StageSelected.
    std::shared_ptr<RuntimeWeapon> weapon;  // From GundexWeaponSelected.
    std::shared_ptr<RuntimeQuorin> quorin;  // From GundexQuorinSelected.
};

// The base of the component at the root of a menu screen, by which MainMenuManager opens and closes it. A screen is
// left by raising ChangeScreen. See docs/ui.md.
class MenuScreenBase : public Component {
public:
    // Shows the screen, with whatever it needs of the visit.
    virtual void Enter(const MenuVisit& visit) = 0;
    virtual void DisableScreen() { Owner().SetActive(false); }
};
