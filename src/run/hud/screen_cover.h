#pragma once

#include <vector>

#include "engine/scene/component.h"

// Marks a part of a screen canvas that the HUD draws over the fight: the health bar, a button, a boss's bar. The
// camera keeps what matters out from under all that show.
class ScreenCover : public Component {
public:
    static void Describe(TypeInfo<ScreenCover>& type);

    // Of the covers that show, in shares of the screen from its lower left corner.
    static std::vector<Rect> Areas();

private:
    void OnEnable() override;
    void OnDisable() override;
};
