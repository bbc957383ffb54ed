#include "combat/camera/clear_view.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// A little air between what matters and the HUD.
constexpr float Gap = 0.015f;
// What stands this close to the screen's edge is as good as hidden.
constexpr float Edge = 0.02f;
const Rect Screen01 = Rect::FromCorners({Edge, Edge}, {1 - Edge, 1 - Edge});

Rect InShares(const Rect& box, Vec2 view, Vec2 half) {
    const auto share = [&](Vec2 point) { return (point - view) / (2.f * half) + 0.5f; };
    return Rect::FromCorners(share(box.Min()), share(box.Max()));
}

bool IsInside(const Rect& box, const Rect& area) {
    return box.x >= area.x && box.y >= area.y && box.Max().x <= area.Max().x && box.Max().y <= area.Max().y;
}

Rect Moved(const Rect& box, Vec2 by) { return {box.x + by.x, box.y + by.y, box.width, box.height}; }

bool IsClear(const Rect& box, std::span<const Rect> covers) {
    for (const Rect& cover : covers)
        if (box.Overlaps(cover)) return false;
    return true;
}

// The moves, in shares, that take the box off one cover it lies on by that cover's nearest side.
std::vector<Vec2> WaysOut(const Rect& box, std::span<const Rect> covers) {
    std::vector<Vec2> ways;
    for (const Rect& cover : covers) {
        if (!box.Overlaps(cover)) continue;
        const Rect grown = Rect::FromCorners(cover.Min() - Gap, cover.Max() + Gap);
        ways.insert(ways.end(), {{grown.x - box.Max().x, 0}, {grown.Max().x - box.x, 0},
                                 {0, grown.y - box.Max().y}, {0, grown.Max().y - box.y}});
    }
    return ways;
}

}  // namespace

ClearShift ShiftClearOfCovers(Vec2 view, Vec2 half, std::span<const Rect> covers, std::span<const Rect> kept,
                              const Rect& player) {
    Vec2 shift(0, 0);
    bool isClear = true;
    for (const Rect& box : kept) {
        const Rect seen = InShares(box, view + shift, half);
        // What is mostly off the screen has its arrow at the edge.
        if (!Screen01.Contains(seen.Center()) || IsClear(seen, covers)) continue;
        const Rect playerSeen = InShares(player, view + shift, half);
        const bool playerWasClear = IsClear(playerSeen, covers);
        // Everything on the screen moves together: each way is what the view's move does to all of it.
        const auto isClearAfter = [&](const Rect& what, Vec2 way) {
            const Rect moved = Moved(what, way);
            return IsInside(moved, Screen01) && IsClear(moved, covers);
        };
        const auto playerAllows = [&](Vec2 way) {
            return playerWasClear ? isClearAfter(playerSeen, way) : IsInside(Moved(playerSeen, way), Screen01);
        };
        // One step off a cover may land on another: two steps reach a corner between them, and a third may take
        // the player from under what the first two brought it to.
        std::vector<Vec2> tries;
        for (const Vec2& first : WaysOut(seen, covers)) {
            tries.push_back(first);
            for (const Vec2& second : WaysOut(Moved(seen, first), covers)) tries.push_back(first + second);
        }
        std::optional<Vec2> best;
        const auto consider = [&](Vec2 way) {
            if (!isClearAfter(seen, way) || !playerAllows(way)) return;
            if (!best || Length(way) < Length(*best)) best = way;
        };
        for (const Vec2& way : tries) {
            if (!isClearAfter(seen, way)) continue;
            consider(way);
            for (const Vec2& aside : WaysOut(Moved(playerSeen, way), covers)) consider(way + aside);
        }
        if (best) {
            shift -= *best * 2.f * half;
        } else {
            isClear = false;
        }
    }
    return {shift, isClear};
}
