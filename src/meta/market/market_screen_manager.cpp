/*
 * Runs a screen of tabs in which one page at a time is open. OnCreate collects the tabs and pages
 * into parallel lists and closes them all; EnableScreen then opens the first, and presses on the
 * tabs open the others through OpenTab. The lists are joined by index alone, so tabs and pages
 * have to stand in the same order in their containers.
 */
#include "meta/market/market_screen_manager.h"

#include "engine/core/message_router.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "progress/audio/sound.h"
#include "run/messages.h"

namespace {

struct MarketOpen {
    bool value = false;
};

}  // namespace

REGISTER_TYPE(MarketScreenManager) {
    FIELD(_returnButton);
    FIELD(_tabsContainer);
    FIELD(_pagesContainer);
}

bool MarketScreenManager::IsOpened() { return Static<MarketOpen>().value; }

// The flag follows the component's own enabling, so it is also right when something other than
// EnableScreen or DisableScreen switches the screen.
void MarketScreenManager::OnEnable() { Static<MarketOpen>().value = true; }

void MarketScreenManager::OnDisable() { Static<MarketOpen>().value = false; }

void MarketScreenManager::OnCreate() {
    _returnButton->OnClick().AddListener(Bind(this, &MarketScreenManager::OnReturnButtonPressed));

    for (int i = 0; i < _tabsContainer->ChildCount(); ++i) {
        const Ref<SceneObject> tab = _tabsContainer->Child(i);
        if (tab->ChildCount() != 2) {
            Log::Error("Tab {} needs 2 child transforms. One for active state and one for inactive, in that order",
                       tab->Name());
            continue;
        }
        // Inactive objects are searched too, as the button may sit inside a look that is switched
        // off at this point.
        const auto button = tab->GetComponentInChildren<Button>(Search::IncludeInactive);
        if (!button) {
            Log::Error("Tab + {} needs a button somewhere down the hierarchy", tab->Name());
            continue;
        }
        _tabButtons.push_back(button);
        _tabButtonsActiveStates.push_back(tab->Child(0));
        _tabButtonsInactiveStates.push_back(tab->Child(1));
        button->OnClick().AddListener(Bind(this, [this, i] {
            // A press on the open tab does nothing, not even a sound. As the current page starts
            // at 0 while all pages are closed, the first page depends on EnableScreen to open it.
            if (_currentPage == i) return;
            StringSoundExtension::Play(Sound::Instance()->MarketTab);
            OpenTab(i);
        }));
    }
    for (const auto& page : _pagesContainer->Children()) _pages.push_back(page);
    if (!PagesAndTabsMatching()) Log::Error("Tabs count and pages count not matching");
    ResetAllStates();
}

bool MarketScreenManager::PagesAndTabsMatching() const {
    return _pages.size() == _tabButtons.size() && _pages.size() == _tabButtonsActiveStates.size() &&
           _pages.size() == _tabButtonsInactiveStates.size();
}

void MarketScreenManager::EnableScreen() {
    Owner().SetActive(true);
    // Empty lists match each other, 0 and 0, so they are ruled out separately before the first
    // page is opened.
    if (PagesAndTabsMatching() && !_pages.empty()) OpenTab(0);
}

void MarketScreenManager::DisableScreen() { Owner().SetActive(false); }

void MarketScreenManager::ResetAllStates() {
    for (const auto& look : _tabButtonsActiveStates) look->SetActive(false);
    for (const auto& look : _tabButtonsInactiveStates) look->SetActive(true);
    for (const auto& page : _pages) page->SetActive(false);
}

void MarketScreenManager::OpenTab(int index) {
    // Everything is closed before the index is checked. A refused index therefore leaves no page
    // open, and the current page keeps its old number.
    ResetAllStates();
    if (!PagesAndTabsMatching() || index < 0 || index >= std::ssize(_pages)) {
        return Log::Error("Page at tab {} does not exist", index);
    }
    _currentPage = index;
    _pages[index]->SetActive(true);
    _tabButtonsActiveStates[index]->SetActive(true);
    _tabButtonsInactiveStates[index]->SetActive(false);
}

void MarketScreenManager::OnReturnButtonPressed() {
    StringSoundExtension::Play(Sound::Instance()->Back);
    // Only asks for the change of screen; this method does not hide the market itself.
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::market, EMenuScreen::main});
}
