#pragma once

#include "engine/core/wired_event.h"
#include "engine/input/controls.h"
#include "engine/scene/component.h"

// A key of the developer tools, such as the one that saves a screenshot. Place it where the tools show, so that a
// player's build does not answer it.
class DeveloperKey : public Component {
public:
    static void Describe(TypeInfo<DeveloperKey>& type);

private:
    void Update() override;

    EKey _key = EKey::None;
    WiredEvent<> _onPressed;
};
