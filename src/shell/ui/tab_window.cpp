/*
 * Pairs tabs with pages by position and shows one pair at a time. OnCreate collects the looks of
 * each tab and the pages, and shuts them all; from then on OpenTab does the switching, whether
 * called by a tab's button, by OnEnable or from outside. If the numbers of tabs and pages differ,
 * no page opens.
 */
#include "shell/ui/tab_window.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"

REGISTER_TYPE(TabWindow) {
    FIELD(_tabsContainer);
    FIELD(_pagesContainer);
    METHOD(OpenTab);
}

void TabWindow::OnCreate() {
    for (const auto& tab : _tabsContainer->Children()) AddTab(*tab);
    _pages = _pagesContainer->Children();
    if (!CountsMatch()) Log::Error("Tabs count and pages count not matching");
    CloseAll();
}

void TabWindow::OnEnable() {
    // Calls OpenTab directly: _currentPage starts at 0, so the check in the tab's own click would
    // skip the first page.
    if (CountsMatch() && !_pages.empty()) OpenTab(0);
}

void TabWindow::AddTab(SceneObject& tab) {
    // A refused tab is logged and adds no looks, so it does not count in CountsMatch.
    if (tab.ChildCount() != 2) {
        return Log::Error("Tab {} needs 2 child transforms. One for active state and one for inactive, in that order",
                          tab.Name());
    }
    const auto button = tab.GetComponentInChildren<Button>(Search::IncludeInactive);
    if (!button) return Log::Error("Tab + {} needs a button somewhere down the hierarchy", tab.Name());

    _tabButtonsActiveStates.push_back(tab.Child(0));
    _tabButtonsInactiveStates.push_back(tab.Child(1));
    button->OnClick().AddListener(Bind(this, [this, index = tab.SiblingIndex()] {
        if (index != _currentPage) OpenTab(index);
    }));
}

void TabWindow::CloseAll() {
    for (const auto& look : _tabButtonsActiveStates) look->SetActive(false);
    for (const auto& look : _tabButtonsInactiveStates) look->SetActive(true);
    for (const auto& page : _pages) page->SetActive(false);
}

void TabWindow::OpenTab(int index) {
    // Closing comes before the check, so a bad index leaves no page open.
    CloseAll();
    if (!CountsMatch() || index < 0 || index >= std::ssize(_pages))
        return Log::Error("Page at tab {} does not exist", index);

    _currentPage = index;
    _pages[index]->SetActive(true);
    _tabButtonsActiveStates[index]->SetActive(true);
    _tabButtonsInactiveStates[index]->SetActive(false);
}
