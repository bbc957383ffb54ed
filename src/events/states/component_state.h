#pragma once

#include "engine/scene/component.h"
#include "events/states/bool_state.h"

// Put on a scene object, it publishes whether it is enabled and whether it still exists.
class ComponentState final : public Component {
public:
    static void Describe(TypeInfo<ComponentState>& type);

    const IBoolStateObserver& IsActive() const { return _isActive; }
    const IBoolStateObserver& IsAlive() const { return _isAlive; }

private:
    void OnEnable() override { SetTrue(_isActive); }
    void OnDisable() override { SetFalse(_isActive); }
    void OnDestroy() override { SetFalse(_isAlive); }

    BoolState _isActive{false};
    BoolState _isAlive{true};
};
