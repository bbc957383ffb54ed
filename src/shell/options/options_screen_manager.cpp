/*
 * Drives the options screen, for three kinds of opening: from the menu, from pause and for the
 * first time. Presses on the language, control and frame-rate buttons become commands that run at
 * once and stay in the invoker, so that the close button can take them back. The volume and
 * padding sliders write straight through, outside the invoker. SubSetup adds the listeners and
 * hides the screen; EnableScreen then stores how it was opened, which decides what is shown and
 * how Close leaves.
 */
#include "shell/options/options_screen_manager.h"

#include "engine/core/message_router.h"
#include "run/messages.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/services/popup_manager.h"
#include "run/loading/global_loading_manager.h"
#include "shell/options/option_commands.h"
#include "shell/options/options_tabs.h"
#include "shell/options/padding_slider.h"
#include "shell/tutorials/tutorial_key.h"
#include "shell/ui/cicle_button.h"
#include "shell/ui/screen_utils.h"
#include "utils/collections/cached_reference.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/qev_localization_interpreter.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(OptionsScreenManager) {
    BASE(SingletonResourceComponent<OptionsScreenManager>);
    FIELD(_titleText);
    FIELD(_fpsLimitCicleButton);
    FIELD(_languageSelectionCicleButton);
    FIELD(_controlModeSelectionCicleButton);
    FIELD(_fpsLimitTextLocalizer);
    FIELD(_controlTextLocalizer);
    FIELD(_clearSaveDataButton);
    FIELD(_creditsButton);
    FIELD(_applyChangesButton);
    FIELD(_closeScreenButton);
    FIELD(_horizontalPaddingSlider);
    FIELD(_verticalPaddingSlider);
    FIELD(_backgroundWindow);
    FIELD(_backgroundWindowColor);
    FIELD(_paddingIndicator);
    FIELD(_musicVolumeSlider);
    FIELD(_sfxVolumeSlider);
    FIELD(_layoutsToRebuildInOrder);
    FIELD(_optionsSelectionButton);
    FIELD(_optionsContentType);
    FIELD(_paddingButtonsCanvasGroup);
}

namespace {

// The window's alpha while a padding slider is being dragged; the release brings it back to 1.
constexpr float SeeThroughAlpha = 0.2f;

PlayerSave& Save() { return GlobalStatsManager::GetPlayerSave(); }

// One press of an arrow, going round at either end.
int Cycle(int index, int direction, size_t choices) {
    StringSoundExtension::Play(Sound::Instance()->SwitchArrow);
    const int count = static_cast<int>(choices);
    // Adding the count keeps a step back from going negative: with 4 choices, index 0 and
    // direction -1 give 3, and index 3 and direction 1 give 0. There must be at least one choice.
    return (index + direction + count) % count;
}

// Uses the enum's value as its index, so the members must run from 0 without gaps.
template <NamedEnum E>
E Cycle(E value, int direction) {
    return static_cast<E>(Cycle(static_cast<int>(value), direction, EnumTableOf<E>().Members().size()));
}

// The number travels inside the text code: if the closest rate to the target is 60, the result is
// "FpsSet&<60>". Half looks for the rate closest to 30, the other limits for the one closest to
// 60.
std::string FPSLimitTextCode(EFPSLimitType limit) {
    if (limit == EFPSLimitType::NoLimit) return "FPSNoLimit";
    return Format("FpsSet&<{0}>", ScreenUtils::GetClosestRefreshRateOfTargetFPS(limit == EFPSLimitType::Half ? 30 : 60));
}

}  // namespace

// Listeners are added here and not in EnableScreen, where each opening would add them once more
// and one press would then count several times.
void OptionsScreenManager::SubSetup() {
    using Self = OptionsScreenManager;
    _languageSelectionCicleButton->onButtonPressed.AddListener(Bind(this, &Self::OnLanguageChanged));
    _controlModeSelectionCicleButton->onButtonPressed.AddListener(Bind(this, &Self::OnJoystickModeChanged));
    _fpsLimitCicleButton->onButtonPressed.AddListener(Bind(this, &Self::OnFPSLimitChange));

    _applyChangesButton->OnClick().AddListener(Bind(this, &Self::OnApplyChanges));
    _closeScreenButton->OnClick().AddListener(Bind(this, &Self::OnRevertChanges));
    _clearSaveDataButton->OnClick().AddListener(Bind(this, &Self::OnClearData));
    _creditsButton->OnClick().AddListener(Bind(this, &Self::OnCredits));

    _musicVolumeSlider->OnValueChanged().AddListener(Bind(this, &Self::OnMusicVolumeChange));
    _sfxVolumeSlider->OnValueChanged().AddListener(Bind(this, &Self::OnSfxVolumeChange));
    _horizontalPaddingSlider->OnValueChanged().AddListener(Bind(this, &Self::OnHorizontalPaddingChange));
    _verticalPaddingSlider->OnValueChanged().AddListener(Bind(this, &Self::OnVerticalPaddingChange));
    _horizontalPaddingSlider->OnPointerUpEvent.AddListener(Bind(this, &Self::PaddingPointerUp));
    _verticalPaddingSlider->OnPointerUpEvent.AddListener(Bind(this, &Self::PaddingPointerUp));

    // Rebuilt in list order, so the order set in the field matters.
    for (const auto& layout : _layoutsToRebuildInOrder) layout->RebuildLayout();
    for (const auto& tab : _optionsSelectionButton) tab->OnOptionsClicked.AddListener(Bind(this, &Self::OnOptionsClicked));
    DisableScreen();
}

void OptionsScreenManager::EnableScreen(bool openedFromPause, bool openedFirstTime) {
    // Stored before anything else, because the tab selection below and the handlers read these
    // flags.
    _openedFromPause = openedFromPause;
    _openedFirstTime = openedFirstTime;
    Owner().SetActive(true);

    UpdateDisplay();
    FindCurrentLanguage();
    SetFirstAccessToggleStatus();
    ResetPadding();
    // On the first opening there is no close button, so the player leaves by applying and the
    // revert path is out of reach.
    _closeScreenButton->Owner().SetActive(!openedFirstTime);
    _creditsButton->Owner().SetActive(!openedFromPause);
}

void OptionsScreenManager::DisableScreen() {
    // However the screen is left, a later Close must not reach back into this opening.
    ForgetCommands();
    Owner().SetActive(false);
}

void OptionsScreenManager::RaiseChangeScreenMessage(EMenuScreen target) {
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::options, target});
}

// Shows the stored settings again after each command. The sliders are set silently, or their
// listeners would treat the refresh as a change by the player.
void OptionsScreenManager::UpdateDisplay() {
    _musicVolumeSlider->SetValueSilently(MusicManager::Instance().GetMusicVolumePrefs());
    _sfxVolumeSlider->SetValueSilently(MusicManager::Instance().GetSfxVolumePrefs());
    _controlTextLocalizer->SetTextCode("ControlMode" + EnumName(Save().SelectedJoystickType()));
    _fpsLimitTextLocalizer->SetTextCode(FPSLimitTextCode(Save().SelectedFPSLimitType()));
}

void OptionsScreenManager::FindCurrentLanguage() {
    // The list is fetched once and kept for later openings.
    if (_possibleCultures.empty()) _possibleCultures = RosettaStone::Config()->PossibleCulturesToArray();
    const auto current = std::ranges::find(_possibleCultures, Save().SelectedCultureName());
    // A saved culture that is not in the list leaves the index where it was.
    if (current != _possibleCultures.end()) _currentLanguageIndex = static_cast<int>(current - _possibleCultures.begin());
    // With a single culture there is nothing to cycle through.
    _languageSelectionCicleButton->SetInteractable(_possibleCultures.size() > 1);
}

void OptionsScreenManager::SetFirstAccessToggleStatus() {
    if (_optionsSelectionButton.empty()) return;
    for (const auto& tab : _optionsSelectionButton)
        tab->Owner().SetActive(tab->OptionType() == OptionsType::Accessibility || !_openedFirstTime);
    // The first opening hides all tabs but Accessibility and selects the second entry, so the list
    // needs at least two tabs, with Accessibility in second place.
    _optionsSelectionButton.at(_openedFirstTime ? 1 : 0)->SelectButton(true);
}

// Silently: the listeners would take it for a drag and wait for a release that never comes.
void OptionsScreenManager::ResetPadding() {
    _horizontalPaddingSlider->SetValueSilently(static_cast<float>(Save().HorizontalPadding()));
    _verticalPaddingSlider->SetValueSilently(static_cast<float>(Save().VerticalPadding()));
    for (const auto& image : {_backgroundWindow, _backgroundWindowColor}) {
        // A fade left over from an earlier drag would otherwise go on and overwrite the full alpha
        // set next.
        KillTweens(image);
        image->SetAlpha(1);
    }
}

void OptionsScreenManager::OnOptionsClicked(OptionsType type) {
    for (const auto& content : _optionsContentType) content->Owner().SetActive(content->GetOptionsType() == type);
    // The title's code is built from the enum name, as in "AccessibilityOptionsTab", so renaming a
    // member changes which text is looked up.
    _titleText->SetTextCode(EnumName(type) + "OptionsTab");
    const bool setsPadding = type == OptionsType::Accessibility;
    _paddingIndicator->Owner().SetActive(setsPadding);
    // The padding buttons are hidden by alpha alone; their object stays active.
    _paddingButtonsCanvasGroup->SetAlpha(setsPadding && _openedFirstTime ? 1 : 0);
}

// The new command is the one that Advance executes, because no earlier one can be waiting: each
// runs as soon as it is added, and undoing here empties the whole list.
void OptionsScreenManager::Run(std::unique_ptr<ICommand> command) {
    _invoker.AddCommand(std::move(command));
    _invoker.Advance();
    UpdateDisplay();
}

// The two flags describe the commands in the list, so they are reset together with it.
void OptionsScreenManager::ForgetCommands() {
    _invoker.Clear();
    _changedLanguage = _changedControlMode = false;
}

void OptionsScreenManager::OnLanguageChanged(int direction) {
    _currentLanguageIndex = Cycle(_currentLanguageIndex, direction, _possibleCultures.size());
    // Taken from the loaded interpreter before the command runs, as the index has already moved
    // on. Going from A to B to C stores the pairs A-B and B-C, which UndoAll walks back to A.
    const std::string current = RosettaStone::CurrentInterpreter().CurrentReference()->CultureCode();
    Run(std::make_unique<LanguageChangeCommand>(current, _possibleCultures.at(_currentLanguageIndex)));
    _changedLanguage = true;
    if (!_openedFirstTime) RaiseMessage(MessageTypes::LanguageChange{});
}

void OptionsScreenManager::OnJoystickModeChanged(int direction) {
    const EJoystickType current = Save().SelectedJoystickType();
    Run(std::make_unique<ControlModeChangeCommand>(current, Cycle(current, direction)));
    _changedControlMode = true;
    // Raised after the command has run, so listeners that read the save find the new type there.
    RaiseMessage(MessageTypes::OnJoystickChange{});
}

void OptionsScreenManager::OnFPSLimitChange(int direction) {
    const EFPSLimitType current = Save().SelectedFPSLimitType();
    Run(std::make_unique<FPSLimitModeChangeCommand>(current, Cycle(current, direction)));
}

void OptionsScreenManager::OnMusicVolumeChange(float value) { MusicManager::Instance().SetMusicVolume(value); }

void OptionsScreenManager::OnSfxVolumeChange(float value) { MusicManager::Instance().SetSfxVolume(value); }

// Listeners get the raw slider value, while the save gets a whole number. The window turns
// see-through so that the effect can be judged during the drag.
void OptionsScreenManager::OnHorizontalPaddingChange(float value) {
    _onHorizontalPaddingChanged.Trigger(value, value);
    Save().SetHorizontalPadding(ToInt(value));
    FadeBackground(SeeThroughAlpha);
}

void OptionsScreenManager::OnVerticalPaddingChange(float value) {
    _onVerticalPaddingChanged.Trigger(value, value);
    Save().SetVerticalPadding(ToInt(value));
    FadeBackground(SeeThroughAlpha);
}

void OptionsScreenManager::PaddingPointerUp() {
    _onSliderPointerUp.Trigger();
    FadeBackground(1);
}

// A drag calls this with each change of value, so the running fade is stopped before a new one
// starts. Time scale is ignored because the screen can be opened from pause, where a scaled tween
// could stand still.
void OptionsScreenManager::FadeBackground(float alpha) {
    for (const auto& image : {_backgroundWindow, _backgroundWindowColor}) {
        KillTweens(image);
        TweenAlpha(image, alpha, 0.2f).SetIgnoreTimeScale();
    }
}

void OptionsScreenManager::OnApplyChanges() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // Close then drops the commands without reverting them, which makes the changes final.
    GlobalStatsManager::SaveGame();
    Close();
}

void OptionsScreenManager::OnRevertChanges() {
    StringSoundExtension::Play(Sound::Instance()->Close);
    // UndoAll empties the list but leaves the two flags, which the lines below still need; Close
    // resets them afterwards.
    _invoker.UndoAll();
    // Those who followed a change must follow it back.
    if (_changedLanguage && !_openedFirstTime) RaiseMessage(MessageTypes::LanguageChange{});
    if (_changedControlMode && !_openedFirstTime) RaiseMessage(MessageTypes::OnJoystickChange{});
    Close();
}

// A first opening takes precedence over one from pause. The menu case does not hide the screen
// itself but leaves that to whoever handles ChangeScreen.
void OptionsScreenManager::Close() {
    ForgetCommands();
    if (_openedFirstTime) {
        Save().Tutorials().Consume(EnumName(ETutorialKey::optionsAccessibility));
        _onOptionsClosed.Trigger();
        DisableScreen();
    } else if (_openedFromPause) {
        _onOptionsClosedFromPause.Trigger();
        DisableScreen();
    } else {
        RaiseChangeScreenMessage(EMenuScreen::main);
    }
}

// The press itself clears nothing: ClearData is handed to the popup as a callback.
void OptionsScreenManager::OnClearData() {
    PopupManager::Instance()->Show("ClearSaveData", "ClearDataPopUpDescription", "PopUpConfirm", "PopUpCancel", false,
                                   Bind(this, &OptionsScreenManager::ClearData), {}, false);
}

// Leaves without Close, so no closing event or screen change is raised. DisableScreen forgets the
// commands, which keeps old values from being reverted into the new save.
void OptionsScreenManager::ClearData() {
    GlobalStatsManager::GenerateNewSaveData();
    DisableScreen();
}

// Also bypasses Close. Changes made so far are kept, since the commands are forgotten and not
// undone.
void OptionsScreenManager::OnCredits() {
    GlobalLoadingManager::Instance()->GoToCredits(true);
    DisableScreen();
}
