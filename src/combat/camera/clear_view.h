#pragma once

#include <span>

#include "engine/core/math.h"

// How far to move a view so that what matters is not drawn under the HUD.
//
// `view` is the middle of the view and `half` half its size, in units; `covers` are the parts of the screen that the
// HUD draws over, in shares of the screen from its lower left corner; `kept` are the boxes in the world that must stay
// clear of them while their middle is on the screen, the first first; `player` must stay clear and on the screen whatever
// the shift. Each kept box leaves a cover by its shortest way that keeps it on the screen.
struct ClearShift {
    Vec2 shift{0, 0};
    bool isClear = true;  // Whether all that is kept came clear.
};
ClearShift ShiftClearOfCovers(Vec2 view, Vec2 half, std::span<const Rect> covers, std::span<const Rect> kept,
                              const Rect& player);
