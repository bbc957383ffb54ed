#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"

class Image;
class Toggle;

// A toggle that grows while it is selected: the base of tabs and of the character buttons. It plays its own click, so
// give the toggle `"sound": ""`.
//
// Enabling one makes all later tweens ignore the time scale, for the rest of the game.
class SelectionButton : public Component {
public:
    static void Describe(TypeInfo<SelectionButton>& type);

    Ref<Toggle> GetToggle() const { return _toggle; }
    // Turns the toggle on. With `callEvent` the button acts even if it was on already, or is hidden.
    void SelectButton(bool callEvent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // When the toggle turns on. Plays the click.
    virtual void CallAction();
    // When it turns off.
    virtual void CallVisualAction() {}

    Vec2 _initialButtonSize{0, 0};
    Vec2 _clickedButtonSize{0, 0};
    Ref<Toggle> _toggle;
    Ref<Image> _icon;
    Ref<Image> _background;

private:
    void OnButtonClicked(bool isOn);
};
