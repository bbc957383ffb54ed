#include "run/pause/menu_pause.h"

#include "engine/core/message_router.h"
#include "run/messages.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_tweens.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_loading_manager.h"
#include "run/loot/global_loot_manager.h"
#include "shell/options/options_screen_manager.h"
#include "shell/tutorials/tutorial_controller.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Menu_Pause) {
    FIELD(_menuPivot);
    FIELD(_ingamePivot);
    FIELD(_enterPause);
    FIELD(_resume);
    FIELD(_options);
    FIELD(_quit);
    FIELD(_canvasGroup);
    FIELD(_powerUpsEquippedController);
    METHOD(ToggleMenu);
    METHOD(Reset);
}

using namespace MessageTypes;

namespace {
constexpr const char* PauseButton = "PauseAndroid";
}

void Menu_Pause::OnCreate() {
    AddHandler(Bind(this, [this](OnGameEnd) { Owner().SetActive(false); }));
    // A scene that begins in the frame the menu opened hides the menu with the rest of the HUD, and would wait for
    // ever on the stopped clock: the scene wins, and the run goes on under it.
    AddHandler(Bind(this, [this](CutsceneStart) {
        _canPause = false;
        if (_onMenu) ToggleMenu();
    }));
    AddHandler(Bind(this, [this](CutsceneEnd) { _canPause = true; }));

    _enterPause->OnClick().AddListener(Bind(this, &Menu_Pause::ClickPause));
    _resume->OnClick().AddListener(Bind(this, &Menu_Pause::ClickResume));
    _options->OnClick().AddListener(Bind(this, &Menu_Pause::ClickOptions));
    _quit->OnClick().AddListener(Bind(this, &Menu_Pause::Quit));

    FollowOptions();
    _canvasGroup->SetAlpha(1);
    UpdateVisibility();
}

// The menu gets out of the way while the padding is set, so that the player sees the HUD move.
void Menu_Pause::FollowOptions() {
    const auto options = OptionsScreenManager::Instance();
    options->OnHorizontalPaddingChanged().Register(Bind(this, [this] { Fade(0, 0.2f); }));
    options->OnVerticalPaddingChanged().Register(Bind(this, [this] { Fade(0, 0.2f); }));
    options->OnSliderPointerUp().Register(Bind(this, [this] { Fade(1, 0.15f); }));
    options->OnOptionsClosedFromPause().Register(Bind(this, [this] {
        KillTweens(_canvasGroup);
        _canvasGroup->SetAlpha(1);
    }));
}

void Menu_Pause::Fade(float alpha, float seconds) {
    KillTweens(_canvasGroup);
    TweenAlpha(_canvasGroup, alpha, seconds).SetIgnoreTimeScale();
}

// There are other ways out of the scene than Quit, and none may leave the next scene frozen.
void Menu_Pause::OnDestroy() {
    if (_onMenu) Time::SetScale(1);
}

// Escape on a tutorial's popup is the popup's: the menu does not open over it. One that is due and not yet up waits
// for the menu to close instead.
bool Menu_Pause::MayOpen() const { return _canPause && !TutorialController::Instance().Shows(); }

void Menu_Pause::Update() {
    if (!Input::GetButtonDown(PauseButton) || OptionsScreenManager::Instance()->IsOpen()) return;
    if (_onMenu) return _resume->Press();
    if (MayOpen()) _enterPause->Press();
}

void Menu_Pause::ToggleMenu() {
    _onMenu = !_onMenu;
    Time::SetScale(_onMenu ? 0 : 1);
    UpdateVisibility();
}

void Menu_Pause::UpdateVisibility() {
    _menuPivot->SetActive(_onMenu);
    _ingamePivot->SetActive(!_onMenu);
    _powerUpsEquippedController->SetActive(GlobalStatsManager::SelectedStage()->GameMode() == EGameMode::quorinDungeon);
}

void Menu_Pause::ClickPause() {
    if (!MayOpen()) return;
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    ToggleMenu();
}

void Menu_Pause::ClickResume() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    ToggleMenu();
}

void Menu_Pause::ClickOptions() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    OptionsScreenManager::Instance()->EnableScreen(true, false);
}

void Menu_Pause::Quit() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    Time::SetScale(1);
    Reset();
    RaiseMessage(OnGameEnd{});
}

void Menu_Pause::Reset() {
    GlobalLootManager::OperateCurrentLoot();
    GlobalLoadingManager::Instance()->GoToMenu();
}
