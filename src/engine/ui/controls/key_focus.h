#pragma once

#include <utility>
#include <vector>

#include "engine/input/fresh_press.h"
#include "engine/scene/component.h"

class Button;
class Control;
class RectTransform;

// Lets keys and gamepads work the controls below its object's parent. The axes move a marker to the nearest control
// that way, or a slider's handle; the button "Submit" presses the marked control, and holds a button down while it is
// held. It reaches only what a finger could, so a popup or a blocker in front shuts it off. The marker shows while keys
// or a gamepad are in use. Only a press of "Submit" that began after the controls could be reached presses one: fire,
// which shares its keys, may be held through the moment.
class KeyFocus : public Component {
public:
    static void Describe(TypeInfo<KeyFocus>& type);

    // Empty while nothing can be reached.
    Ref<Control> Focused() const { return _focused; }
    // Marked before `first` while it can be reached and the player has not moved the marker: code's pick of the likeliest
    // next press. Empty lets `first` lead again.
    void Prefer(Ref<Control> control) { _preferred = std::move(control); }

    // The focus that works this object's controls: the nearest one kept in it, beside it or above it.
    static Ref<KeyFocus> Around(const SceneObject& object);

private:
    void OnEnable() override;
    // Late, so that the press which closes a popup is not also heard by the game behind it.
    void LateUpdate() override;
    void OnDisable() override { LetGo(); }

    bool IsOwnAndReachable(const Ref<Control>& control) const;
    std::vector<Ref<Control>> ReachableControls() const;
    void KeepFocusReachable();
    Ref<Control> NearestTo(Vec2 point) const;
    void Steer();
    void Move(Vec2 direction);
    void Submit();
    void LetGo();
    void ShowMarker() const;

    Ref<Control> _first;  // Marked to begin with; otherwise the first that can be reached.
    Ref<Control> _preferred;
    Ref<Button> _cancel;  // Pressed by the button "Cancel".
    Ref<RectTransform> _marker;
    // Seconds before it listens: a player who taps fire in the middle of a fight goes on tapping for a moment.
    float _delay = 0.4f;
    FreshPress _submit;

    Ref<Control> _focused;
    Ref<Control> _held;  // pressed by "Submit", which is still down
    Rect _steeredTo;     // where the player last had the mark
    float _reachableFor = 0;
    Vec2 _heldDirection{0, 0};
    bool _wasSteered = false;
    bool _isSliding = false;
};
