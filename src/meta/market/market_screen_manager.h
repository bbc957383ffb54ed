#pragma once

#include <vector>

#include "shell/menu/menu_screen_base.h"

class Button;

// The market: a row of tabs, one page for each, and the way back to the hub. Each child of the tabs container holds
// two looks, selected and not, in that order, and a button somewhere below; a tab that lacks them is left out.
class MarketScreenManager : public MenuScreenBase {
public:
    static void Describe(TypeInfo<MarketScreenManager>& type);

    // While the screen is shown.
    static bool IsOpened();

    void Enter(const MenuVisit&) override { EnableScreen(); }
    void EnableScreen();
    void DisableScreen() override;
    void OpenTab(int index);
    void ResetAllStates();
    void OnReturnButtonPressed();
    bool PagesAndTabsMatching() const;
    int CurrentPage() const { return _currentPage; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _returnButton;
    Ref<SceneObject> _tabsContainer;
    Ref<SceneObject> _pagesContainer;

    std::vector<Ref<Button>> _tabButtons;
    std::vector<Ref<SceneObject>> _tabButtonsActiveStates;
    std::vector<Ref<SceneObject>> _tabButtonsInactiveStates;
    std::vector<Ref<SceneObject>> _pages;
    int _currentPage = 0;
};
