/*
 * Switches between two states and shows the object that goes with each. Set makes every change to
 * _on after loading: it asks the group whether the change is allowed, stores it, then turns the
 * group's other toggles off.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/reflection/describe.h"
#include "engine/ui/controls/toggle_group.h"

REGISTER_TYPE(Toggle) {
    BASE(Control);
    FIELD_AS("on", _on);
    FIELD_AS("whenOn", _whenOn);
    FIELD_AS("whenOff", _whenOff);
    FIELD_AS("onValueChanged", _onValueChanged);
    METHOD(SetOn);
}

Ref<ToggleGroup> Toggle::Group() const {
    const auto group = GetComponentInParent<ToggleGroup>(Search::IncludeInactive);
    // A disabled group counts as none, which leaves its toggles independent.
    return group && group->IsEnabled() ? group : nullptr;
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    PlaySound();
    SetOn(!_on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _on) return;
    const auto group = Group();
    const auto others = group ? group->Toggles() : std::vector<Ref<Toggle>>();
    const auto isOtherOn = [this](const Ref<Toggle>& toggle) { return toggle != this && toggle->_on; };
    if (!on && group && !group->AllowsNone() && std::ranges::none_of(others, isOtherOn)) return;

    // Stored before the others are turned off, since each of them checks that another toggle is
    // on. Going from tab A to tab B, B is already on when A asks, and A's event comes before B's.
    _on = on;
    ShowValue();
    for (const auto& other : others)
        if (on && other != this) other->Set(false, notify);
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::ShowValue() {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}
