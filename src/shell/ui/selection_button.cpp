/*
 * Resizes a button as its toggle changes and calls a hook for on or off, which subclasses
 * override. The toggle's event is heard only while the component is enabled, and SelectButton
 * makes up for the times when it would not arrive.
 */
#include "shell/ui/selection_button.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "progress/audio/sound.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(SelectionButton) {
    FIELD(_initialButtonSize);
    FIELD(_clickedButtonSize);
    FIELD(_toggle);
    FIELD(_icon);
    FIELD(_background);
}

void SelectionButton::OnEnable() {
    _toggle->OnValueChanged().AddListener(Bind(this, &SelectionButton::OnButtonClicked));
    Tween::SetIgnoreTimeScaleByDefault(true);
}

void SelectionButton::OnDisable() { _toggle->OnValueChanged().RemoveListener(Bind(this, &SelectionButton::OnButtonClicked)); }

void SelectionButton::SelectButton(bool callEvent) {
    // Must be read before SetOn. If the toggle is about to report the change itself, a direct call
    // as well would play the click twice.
    const bool toggleWillTell = IsActiveAndEnabled() && !_toggle->IsOn();
    _toggle->SetOn(true);
    if (callEvent && !toggleWillTell) OnButtonClicked(true);
}

void SelectionButton::CallAction() { StringSoundExtension::Play(Sound::Instance()->ClickOnButton); }

void SelectionButton::OnButtonClicked(bool isOn) {
    const auto rectangle = RectTransform::Of(Owner());
    // A quick second change would otherwise leave two tweens pulling at the same size.
    KillTweens(rectangle);
    TweenSizeDelta(rectangle, isOn ? _clickedButtonSize : _initialButtonSize, 0.2f);
    isOn ? CallAction() : CallVisualAction();
}
