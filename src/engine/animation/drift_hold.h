#pragma once

#include "engine/scene/component.h"

// While enabled, holds the drift of every animator that poses a few times a second (see Animator::FramesPerSecond),
// the motion that a screen shows for its own sake: a popup's veil then lies over a still picture, which costs nothing
// to show. A change of state is still posed.
class DriftHold : public Component {
public:
    static void Describe(TypeInfo<DriftHold>& type);
    // Whether one is enabled anywhere.
    static bool IsHolding();

private:
    void OnEnable() override;
    void OnDisable() override;
};
