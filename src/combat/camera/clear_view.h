#pragma once

#include <span>

#include "engine/core/math.h"

// How far to move a view so that what matters is not drawn under the HUD.
//
// `view` is the middle of the view and `half` half its size, in units; `covers` are the parts of the screen that the
// HUD draws over, in shares of the screen from its lower left corner; `kept` are the boxes in the world that must stay
// clear of them, the first before all the others; `player` must stay clear, and no nearer the screen's edge than it is
// or than a margin. Each kept box leaves a cover by a way that keeps it on the screen. Of the shifts that clear the
// most, the one nearest to `near` wins: the shortest when that is nothing, and the one taken before when it is the
// shift that the view has been given so far, so that the view does not hop from one way to another as what it keeps
// moves.
struct KeptBox {
    Rect box;
    // A box kept whole, such as a boss, is kept wholly on the screen and clear while any of it is there, the screen's
    // edges counting as covers; where that cannot be and only a little of it shows, it is put wholly off the screen,
    // where its arrow points, and else its lower body at least is kept clear. Any other is kept clear while its middle
    // is on the screen.
    bool isWhole = false;
};
struct ClearShift {
    Vec2 shift{0, 0};
    bool isClear = true;   // Whether all that is kept came clear.
    bool leftOut = false;  // Whether a box kept whole had to be put off the screen for want of room.
};
ClearShift ShiftClearOfCovers(Vec2 view, Vec2 half, std::span<const Rect> covers, std::span<const KeptBox> kept,
                              const Rect& player, Vec2 near = {0, 0});
