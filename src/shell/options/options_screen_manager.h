#pragma once

#include <string>
#include <vector>

#include "events/event_slot.h"
#include "progress/services/singleton_resource_component.h"
#include "shell/menu/menu_screen.h"
#include "shell/options/invoker.h"

class Button;
class CanvasGroup;
class CicleButton;
class Image;
class OptionsContentType;
class OptionsSelectionButton;
class PaddingSlider;
class RectTransform;
class Slider;
class TextMeshLocalizer;
enum class OptionsType;

// The options, opened from the menu, from the pause menu, or at the first launch with only the accessibility tab.
// Language, control mode and frame rate are commands that act at once: applying keeps them and closing takes them back.
// Volumes and padding stay either way.
class OptionsScreenManager : public SingletonResourceComponent<OptionsScreenManager> {
public:
    static void Describe(TypeInfo<OptionsScreenManager>& type);

    // With neither flag, leaving raises ChangeScreen {options, main} and the menu must call DisableScreen.
    void EnableScreen(bool openedFromPause, bool openedFirstTime);
    void DisableScreen();
    bool IsOpen() const { return Owner().IsActive(); }
    void RaiseChangeScreenMessage(EMenuScreen target);

    // While a padding slider moves, with its value twice.
    IEventRegister<float, float>& OnHorizontalPaddingChanged() { return _onHorizontalPaddingChanged; }
    IEventRegister<float, float>& OnVerticalPaddingChanged() { return _onVerticalPaddingChanged; }
    // A padding slider was let go.
    IEventRegister<>& OnSliderPointerUp() { return _onSliderPointerUp; }
    // The opening at the first launch is over.
    IEventRegister<>& OnOptionsClosed() { return _onOptionsClosed; }
    IEventRegister<>& OnOptionsClosedFromPause() { return _onOptionsClosedFromPause; }

private:
    void SubSetup() override;

    void FindCurrentLanguage();
    void UpdateDisplay();
    void SetFirstAccessToggleStatus();
    void ResetPadding();
    void OnOptionsClicked(OptionsType type);

    void Run(std::unique_ptr<ICommand> command);
    void ForgetCommands();
    void OnLanguageChanged(int direction);
    void OnJoystickModeChanged(int direction);
    void OnFPSLimitChange(int direction);

    void OnMusicVolumeChange(float value);
    void OnSfxVolumeChange(float value);
    void OnHorizontalPaddingChange(float value);
    void OnVerticalPaddingChange(float value);
    void PaddingPointerUp();
    void FadeBackground(float alpha);

    void OnApplyChanges();
    void OnRevertChanges();
    void Close();
    void OnClearData();
    void ClearData();
    void OnCredits();

    Ref<TextMeshLocalizer> _titleText;
    Ref<CicleButton> _fpsLimitCicleButton;
    Ref<CicleButton> _languageSelectionCicleButton;
    Ref<CicleButton> _controlModeSelectionCicleButton;
    Ref<TextMeshLocalizer> _fpsLimitTextLocalizer;
    Ref<TextMeshLocalizer> _controlTextLocalizer;
    Ref<Button> _clearSaveDataButton;
    Ref<Button> _creditsButton;
    Ref<Button> _applyChangesButton;
    Ref<Button> _closeScreenButton;
    Ref<PaddingSlider> _horizontalPaddingSlider;
    Ref<PaddingSlider> _verticalPaddingSlider;
    // These two fade while the padding is set, so that the screen behind shows what it does.
    Ref<Image> _backgroundWindow;
    Ref<Image> _backgroundWindowColor;
    Ref<Image> _paddingIndicator;
    Ref<Slider> _musicVolumeSlider;
    Ref<Slider> _sfxVolumeSlider;
    std::vector<Ref<RectTransform>> _layoutsToRebuildInOrder;
    // The first opens by default, the second at the first launch.
    std::vector<Ref<OptionsSelectionButton>> _optionsSelectionButton;
    std::vector<Ref<OptionsContentType>> _optionsContentType;
    // Stand-ins for a screen's corner buttons, for the first launch, when there is no screen behind.
    Ref<CanvasGroup> _paddingButtonsCanvasGroup;

    Invoker _invoker;
    bool _changedLanguage = false;
    bool _changedControlMode = false;
    std::vector<std::string> _possibleCultures;
    int _currentLanguageIndex = 0;
    bool _openedFromPause = false;
    bool _openedFirstTime = false;

    EventSlot<float, float> _onHorizontalPaddingChanged;
    EventSlot<float, float> _onVerticalPaddingChanged;
    EventSlot<> _onSliderPointerUp;
    EventSlot<> _onOptionsClosed;
    EventSlot<> _onOptionsClosedFromPause;
};
