#pragma once

#include <vector>

#include "engine/scene/component.h"

// Shows one page at a time. Each child of the tabs container is a tab with a button somewhere in it and exactly two
// children, its open look and its closed look; each child of the pages container is the page of the tab in its place.
// Whenever the window appears it opens the first tab.
class TabWindow : public Component {
public:
    static void Describe(TypeInfo<TabWindow>& type);

    void OpenTab(int index);
    int CurrentPage() const { return _currentPage; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddTab(SceneObject& tab);
    void CloseAll();
    bool CountsMatch() const { return _tabButtonsActiveStates.size() == _pages.size(); }

    Ref<SceneObject> _tabsContainer;
    Ref<SceneObject> _pagesContainer;

    std::vector<Ref<SceneObject>> _tabButtonsActiveStates;
    std::vector<Ref<SceneObject>> _tabButtonsInactiveStates;
    std::vector<Ref<SceneObject>> _pages;
    int _currentPage = 0;
};
