/*
 * Shows one save as a row with its figures and the buttons that suit it. Show keeps the save and
 * its names, tries to read the figures, and falls back to ShowCorrupt if that throws. The buttons
 * pass the kept values to one set of handlers shared by all rows, so a row knows nothing of how a
 * save is used, deleted or uploaded. The background colour is remembered so that a blink can
 * return to it.
 */
#include "platform/saves/player_save_simple_view.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "progress/economy/economy_types.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/weapons/runtime_weapon.h"

namespace {

constexpr float BlinkSeconds = 0.15f;
const Color Grey{0.5f, 0.5f, 0.5f};

}  // namespace

REGISTER_TYPE(PlayerSaveSimpleView) {
    FIELD(Background);
    FIELD(Name);
    FIELD(IconsContainer);
    FIELD(Bounty);
    FIELD(Runes);
    FIELD(Allegiance);
    FIELD(WeaponsCrafted);
    FIELD(NextStage);
    FIELD(Group);
    FIELD(ButtonsContainer);
    FIELD(UseButton);
    FIELD(DeleteButton);
    FIELD(UploadButton);
    FIELD(FixButton);
    FIELD(UseContainer);
    FIELD(DeleteContainer);
    FIELD(UploadContainer);
    FIELD(FixContainer);
}

// One object for the whole program: setting a handler changes what the buttons of each row do,
// including rows that already exist.
PlayerSaveSimpleView::Actions& PlayerSaveSimpleView::Handlers() { return Static<Actions>(); }

void PlayerSaveSimpleView::OnCreate() {
    DeleteButton->OnClick().AddListener(Bind(this, [this] {
        // Calling an empty std::function throws, so a handler that is not set makes the click do
        // nothing. The values are read at the click, so they are those of the latest Show.
        if (Handlers().OnDelete) Handlers().OnDelete(_save, _deviceName, _saveName, Ref<PlayerSaveSimpleView>(this));
    }));
    UseButton->OnClick().AddListener(Bind(this, [this] {
        if (Handlers().OnUse) Handlers().OnUse(_save, _saveName, Ref<PlayerSaveSimpleView>(this));
    }));
    UploadButton->OnClick().AddListener(Bind(this, [this] {
        if (Handlers().OnUpload) Handlers().OnUpload(_save, _deviceName, _saveName);
    }));
    FixButton->OnClick().AddListener(Bind(this, [this] {
        if (Handlers().OnFix) Handlers().OnFix(_save);
    }));
}

void PlayerSaveSimpleView::Show(bool isCurrent, bool isMySave, const std::string& deviceName,
                                const std::string& saveName, Save save) {
    // Kept before anything can fail, so that Matches and the delete button also work for a corrupt
    // save.
    _deviceName = deviceName;
    _saveName = saveName;
    _save = std::move(save);
    try {
        // A null save takes the same path as one whose figures throw, and both end as a corrupt
        // row.
        if (!_save) throw std::runtime_error("it could not be read");
        ShowFigures(*_save);
    } catch (const std::exception& error) {
        Log::Warning("The save {} - {} cannot be shown: {}", deviceName, saveName, error.what());
        return ShowCorrupt(deviceName, saveName);
    }
    Name->SetText(deviceName + " - " + saveName);
    IconsContainer->SetActive(true);
    ButtonsContainer->SetActive(true);
    // The current save offers only Upload. Any other save offers Use, and Delete as well when it
    // belongs to this device.
    UseContainer->SetActive(!isCurrent);
    DeleteContainer->SetActive(!isCurrent && isMySave);
    UploadContainer->SetActive(isCurrent);
    FixContainer->SetActive(false);
}

void PlayerSaveSimpleView::ShowFigures(PlayerSave& save) {
    // Comes before the figures are read, and inside the caller's try, so a save that fails to load
    // is shown as corrupt.
    save.OnLoad();
    const int allegiance = save.AllegianceOrZero();
    const std::vector<bool>& stages = save.GetStageUnlockFromDificulty(0);
    // Finds the first locked stage. For {true, true, false} its index, shown below, is 2; with all
    // three unlocked, find returns the end and the figure is 3.
    const auto firstLocked = std::ranges::find(stages, false);
    Bounty->SetText("x" + std::to_string(save.GetCurrencyValue(ECurrencyType::SoftCurrency)));
    Runes->SetText("x" + std::to_string(save.GetCurrencyValue(ECurrencyType::HardCurrency)));
    // The power level is shown one higher than it is held, so level 0 reads "1".
    Allegiance->SetText(std::to_string(GlobalStatsManager::GetPowerLevel(allegiance) + 1));
    WeaponsCrafted->SetText(
        "x" + std::to_string(std::ranges::count_if(save.RuntimeWeapons(), &RuntimeWeapon::Crafted)));
    NextStage->SetText(std::to_string(firstLocked - stages.begin()));
}

void PlayerSaveSimpleView::ShowCorrupt(const std::string& deviceName, const std::string& saveName) {
    _deviceName = deviceName;
    _saveName = saveName;
    IconsContainer->SetActive(false);
    Name->SetText(deviceName + " - " + saveName + " - CORRUPTED");
    ButtonsContainer->SetActive(true);
    // The save may be null here, and the use handler dereferences what it gets, so this button
    // must stay hidden.
    UseContainer->SetActive(false);
    DeleteContainer->SetActive(true);
    UploadContainer->SetActive(false);
    FixContainer->SetActive(false);
}

void PlayerSaveSimpleView::Block() {
    Group->SetAlpha(0.5f);
    // Goes through ShowBackground so that grey is remembered, and a later blink fades back to
    // grey.
    ShowBackground(Grey);
    DisableButtonsContainer();
}

void PlayerSaveSimpleView::Blink() {
    // Stops a blink that is still running, so that two tweens do not pull at the same colour and
    // scale.
    KillTweens(Background);
    KillTweens(Owner());
    Background->SetColor(Color::White);
    TweenColor(Background, _color, BlinkSeconds);
    // Starts a tenth too wide and a tenth too low, then returns to normal size in 0.15 seconds.
    Owner().SetLocalScale({1.1f, 0.9f, 1});
    TweenScale(Owner(), Vec3{1, 1, 1}, BlinkSeconds);
}

void PlayerSaveSimpleView::ShowBackground(Color color) {
    _color = color;
    Background->SetColor(color);
}

void PlayerSaveSimpleView::DisableButtonsContainer() { ButtonsContainer->SetActive(false); }
