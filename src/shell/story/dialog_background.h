#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/flowchart/flow_command.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;

// The cinematic frame of an in-run cutscene: two bars that slide in, a picture (a "plate") behind the dialogue that
// cross-fades to the next, and the skip button, which shows for a scene that was seen before. There is one at a time,
// made from "Prefabs/DialogBackground" on first use. While the bars are in, the dialogue box sits on the lower one.
class DialogBackground : public Component {
public:
    static void Describe(TypeInfo<DialogBackground>& type);
    static Ref<DialogBackground> GetDisplay();
    static Ref<DialogBackground> ActiveItem();

    // `onComplete` comes when the last slide or fade is done, or at once when nothing changes.
    virtual void SetBackground(bool enable, Ref<Sprite> newPlate, Action<> onComplete);
    static void SetPlates(const std::vector<Ref<Image>>& plates, Ref<Sprite> sprite);
    // Ends the playing cutscene. Ignored while the bars are out, and a second time.
    void OnSkip();

    bool IsLetterboxEnabled() const { return _isLetterboxEnabled; }
    Ref<Sprite> CurrentEnvironment() const { return _currentEnvironment; }
    Ref<Button> SkipButton() const { return _skipButton; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    // The tween that ends last of those just started, or none.
    Tween Enable(Ref<Sprite> newPlate);
    Tween Disable();

    std::vector<Ref<Image>> _primaryPlates;
    std::vector<Ref<Image>> _secondaryPlates;
    Ref<CanvasGroup> _primaryCanvasGroup;
    Ref<CanvasGroup> _secondaryCanvasGroup;
    Ref<Canvas> _plateCanvas;
    Ref<RectTransform> _upperBar;
    Ref<RectTransform> _lowerBar;
    float _dialogOffset = 12;
    float _tweenDuration = 0.4f;
    Ref<Button> _skipButton;

    bool _isLetterboxEnabled = false;
    bool _isSkipping = false;
    Ref<Sprite> _currentEnvironment;
};

// Brings the cinematic frame in, with a plate or none, and continues when it stands; or takes it away, and continues
// at once. During a change of scene it waits for the cover to lift.
class SetDialogBackground : public FlowCommand {
public:
    static void Describe(TypeInfo<SetDialogBackground>& type);

    bool Enable() const { return _enable; }
    std::string GetSummary() const { return _enable ? "Enable" : "Disable"; }
    Color GetButtonColor() const { return {205 / 255.f, 141 / 255.f, 46 / 255.f, 1}; }

private:
    void OnEnter() override;
    void SetVisuals();

    bool _enable = true;
    Ref<Sprite> _environmentPlate;
};
