#pragma once

#include "engine/ui/controls/control.h"

class ToggleGroup;

// A switch or a tab. It shows one object while on and another while off, and belongs to the nearest ToggleGroup above
// it, if there is one.
class Toggle : public Control {
public:
    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return _on; }
    // Raises OnValueChanged when the value really changes, as a click does.
    void SetOn(bool on) { Set(on, true); }
    // Neither this toggle nor those that its group turns off raise their events.
    void SetOnSilently(bool on) { Set(on, false); }
    WiredEvent<bool>& OnValueChanged() { return _onValueChanged; }
    Ref<ToggleGroup> Group() const;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowValue();

    bool _on = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
    WiredEvent<bool> _onValueChanged;
};
