/*
 * Switches between the menu screens in answer to ChangeScreen messages, closing the one being left
 * before opening the next. Other messages record the selected stage, weapon and quorin, and these
 * are handed to a screen when it is entered. The main and options screens have their own enabling
 * calls, while the rest go through MenuScreenBase. Changes to the padding in the options also
 * bring up the main screen until the slider is released.
 */
#include "shell/menu/main_menu_manager.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "meta/quests/main_quests_manager.h"
#include "platform/sign_in/kvx_handler.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/menu/menu_screen_base.h"
#include "shell/options/options_screen_manager.h"

REGISTER_TYPE(MainMenuManager) {
    FIELD(_mainScreen);
    FIELD(_pregameScreen);
    FIELD(_gundexScreen);
    FIELD(_craftScreen);
    FIELD(_inventoryScreen);
    FIELD(_marketScreen);
    FIELD(_infoScreenManager);
    FIELD(_quorinInfoScreenManager);
    FIELD(_characterScreen);
    FIELD(questsScreen);
    FIELD(_areaMapPanel);
    // The router must exist before anything else in the scene adds a handler to it.
    PRIORITY(-100);
}

void MainMenuManager::OnCreate() {
    // This has to precede the handlers below, which are added to the router.
    ServiceRegistry::RegisterSingleton<MessageRouter>();
    AddHandler(Bind(this, &MainMenuManager::OnChanceScreen));
    AddHandler(Bind(this, &MainMenuManager::OnTovinsWorkshopWeaponSelected));
    AddHandler(Bind(this, &MainMenuManager::OnTovinsWorkshopQuorinSelected));
    AddHandler(Bind(this, &MainMenuManager::OnStageSelected));

    // These lapse with this component.
    const auto options = OptionsScreenManager::Instance();
    options->OnHorizontalPaddingChanged().Register(Bind(this, &MainMenuManager::OnPaddingChanging));
    options->OnVerticalPaddingChanged().Register(Bind(this, &MainMenuManager::OnPaddingChanging));
    options->OnSliderPointerUp().Register(Bind(this, &MainMenuManager::OnSliderPointerUp));
}

void MainMenuManager::OnStart() {
    if (const auto quests = MainQuestsManager::Instance()) quests->UnlockMainQuests();
}

// Clears the registry so that the router registered in OnCreate doesn't outlast this component.
void MainMenuManager::OnDestroy() { ServiceRegistry::Reset(); }

void MainMenuManager::OnChanceScreen(const MessageTypes::ChangeScreen& change) {
    // The menu is hidden on every change; Open brings it back only for the main screen, and only
    // while the area map panel is active.
    KvxHandler::HideKvxMenu();
    _currentScreen = change;
    Close(change.from);
    Open(change.to, change.from);
}

void MainMenuManager::Close(EMenuScreen screen) {
    if (screen == EMenuScreen::main) {
        _mainScreen->DisableScreen();
    } else if (screen == EMenuScreen::options) {
        OptionsScreenManager::Instance()->DisableScreen();
    } else if (const auto leaving = ScreenOf(screen)) {
        leaving->DisableScreen();
    }
}

void MainMenuManager::Open(EMenuScreen screen, EMenuScreen from) {
    if (screen == EMenuScreen::main) {
        _mainScreen->EnableScreen();
        if (_areaMapPanel->IsActive()) KvxHandler::ShowKvxMenu();
    } else if (screen == EMenuScreen::options) {
        OptionsScreenManager::Instance()->EnableScreen(false, false);
    } else if (const auto entering = ScreenOf(screen)) {
        // The values are whatever the last selection messages left, so a selection must be sent
        // before the ChangeScreen that relies on it. Their order here must match the members of
        // MenuVisit.
        entering->Enter({from, _selectedStage, _weaponToCraft, _quorinSelected});
    }
}

Ref<MenuScreenBase> MainMenuManager::ScreenOf(EMenuScreen screen) const {
    switch (screen) {
        case EMenuScreen::gundex: return _gundexScreen;
        case EMenuScreen::craft: return _craftScreen;
        case EMenuScreen::market: return _marketScreen;
        case EMenuScreen::pregame: return _pregameScreen;
        case EMenuScreen::inventory: return _inventoryScreen;
        case EMenuScreen::info: return _infoScreenManager;
        case EMenuScreen::character: return _characterScreen;
        case EMenuScreen::dailyquests: return questsScreen;
        case EMenuScreen::quorinInfo: return _quorinInfoScreenManager;
        // Main and options are handled before this lookup. Any other value without a case gives an
        // empty reference, which Close and Open ignore.
        default: return {};
    }
}

void MainMenuManager::OnTovinsWorkshopWeaponSelected(const MessageTypes::GundexWeaponSelected& message) {
    _weaponToCraft = message.selectedWeapon;
}

void MainMenuManager::OnTovinsWorkshopQuorinSelected(const MessageTypes::GundexQuorinSelected& message) {
    _quorinSelected = message.selectedQuorin;
}

void MainMenuManager::OnStageSelected(const MessageTypes::StageSelected& message) {
    _selectedStage = message.stageData;
}

// The hub shows through the options while the padding is set, as a preview.
void MainMenuManager::OnPaddingChanging(float, float) { _mainScreen->EnableScreen(); }

// Ends the preview begun by OnPaddingChanging, leaving the options without the hub behind them.
void MainMenuManager::OnSliderPointerUp() { _mainScreen->DisableScreen(); }
