#include "combat/camera/clear_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A little air between what matters and the HUD.
constexpr float Gap = 0.015f;
// What stands this close to the screen's edge is as good as hidden.
constexpr float Edge = 0.02f;
const Rect Screen = Rect::FromCorners({0, 0}, {1, 1});
const Rect Screen01 = Rect::FromCorners({Edge, Edge}, {1 - Edge, 1 - Edge});
// No lean takes the player nearer to the screen's edge than this, where what comes at it could not be seen.
constexpr float PlayerMargin = 0.15f;
// How far, in shares of the screen, the view leans to put a boss that does not fit wholly off it.
constexpr float OffReach = 0.15f;
// What of a boss's height, from below, is its lower body.
constexpr float LowerBody = 0.45f;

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

bool IsShownClear(const Rect& box, std::span<const Rect> covers) { return IsInside(box, Screen01) && IsClear(box, covers); }

// The moves, in shares, that take the box off one cover it lies on by that cover's nearest side; for a box kept whole
// also the move that brings it in from the screen's edges, where it fits.
std::vector<Vec2> WaysOut(const Rect& box, std::span<const Rect> covers, bool isWhole) {
    std::vector<Vec2> ways;
    for (const Rect& cover : covers) {
        if (!box.Overlaps(cover)) continue;
        const Rect grown = Rect::FromCorners(cover.Min() - Gap, cover.Max() + Gap);
        ways.insert(ways.end(), {{grown.x - box.Max().x, 0}, {grown.Max().x - box.x, 0},
                                 {0, grown.y - box.Max().y}, {0, grown.Max().y - box.y}});
    }
    if (isWhole && !IsInside(box, Screen01) && box.width <= Screen01.width && box.height <= Screen01.height) {
        const auto inwards = [](float low, float high, float edgeLow, float edgeHigh) {
            return low < edgeLow ? edgeLow - low : high > edgeHigh ? edgeHigh - high : 0.f;
        };
        ways.push_back({inwards(box.x, box.Max().x, Screen01.x, Screen01.Max().x),
                        inwards(box.y, box.Max().y, Screen01.y, Screen01.Max().y)});
    }
    return ways;
}

// The moves, in shares, that take the box wholly off the screen by its nearest sides, where only a little of it shows:
// to lean the view far away from a boss would show the player less of the fight than the boss cut by the edge.
std::vector<Vec2> WaysOff(const Rect& box) {
    std::vector<Vec2> ways;
    for (const Vec2& way : {Vec2(-Gap - box.Max().x, 0), Vec2(1 + Gap - box.x, 0), Vec2(0, -Gap - box.Max().y), Vec2(0, 1 + Gap - box.y)})
        if (Length(way) <= OffReach) ways.push_back(way);
    return ways;
}

// A way for the view to go, so far: how far it has moved, whether it put a box kept whole off the screen, and what it
// missed: the boxes it could not take where they may be, the first weighing more than all the others.
struct Branch {
    Vec2 shift{0, 0};
    bool leftOut = false;
    int missed = 0;
};

// How many ways are followed at once. The first box's nearest way may leave a later one no room; a few at a time do.
constexpr size_t Breadth = 6;

// The branches that go on from `from` with this box where it may be: `from` itself where it already is, else each way
// that takes it there, or none where there is none.
std::vector<Branch> Onwards(const Branch& from, const KeptBox& kept, int weight, Vec2 view, Vec2 half,
                            std::span<const Rect> covers, const Rect& player) {
    const auto& [box, isWhole] = kept;
    const Rect seen = InShares(box, view + from.shift, half);
    if (isWhole) {
        if (!seen.Overlaps(Screen) || IsShownClear(seen, covers)) return {from};
    } else if (!Screen01.Contains(seen.Center()) || IsClear(seen, covers)) {
        // What is mostly off the screen has its arrow at the edge.
        return {from};
    }
    const Rect playerSeen = InShares(player, view + from.shift, half);
    const bool playerWasClear = IsClear(playerSeen, covers);
    // Where the player already stands nearer the edge, it may stay as near.
    const Rect playerRoom = Rect::FromCorners(glm::max(glm::min(Vec2(PlayerMargin), playerSeen.Min()), Screen01.Min()),
                                              glm::min(glm::max(Vec2(1 - PlayerMargin), playerSeen.Max()), Screen01.Max()));
    // Everything on the screen moves together: each way is what the view's move does to all of it.
    const auto playerAllows = [&](Vec2 way) {
        const Rect moved = Moved(playerSeen, way);
        return IsInside(moved, playerRoom) && (!playerWasClear || IsClear(moved, covers));
    };
    std::vector<Branch> onwards;
    const auto consider = [&](const Rect& what, Vec2 way, const auto& isFine, bool leftOut, int missed) {
        if (!isFine(Moved(what, way)) || !playerAllows(way)) return;
        const Vec2 shift = from.shift - way * 2.f * half;
        // Ways that end within a hair of one another are one.
        for (const Branch& other : onwards)
            if (Length(other.shift - shift) < 0.01f) return;
        onwards.push_back({shift, from.leftOut || leftOut, missed});
    };
    // One step off a cover may land on another: two steps reach a corner between them, and a third may take the
    // player from under what the first two brought it to.
    const auto isShown = [&](const Rect& moved) { return IsShownClear(moved, covers); };
    const auto bringClear = [&](const Rect& what, int missed) {
        for (const Vec2& first : WaysOut(what, covers, isWhole)) {
            std::vector<Vec2> tries{first};
            for (const Vec2& second : WaysOut(Moved(what, first), covers, isWhole)) tries.push_back(first + second);
            for (const Vec2& way : tries) {
                if (!isShown(Moved(what, way))) continue;
                consider(what, way, isShown, false, missed);
                for (const Vec2& aside : WaysOut(Moved(playerSeen, way), covers, false))
                    consider(what, way + aside, isShown, false, missed);
            }
        }
    };
    bringClear(seen, from.missed);
    if (onwards.empty() && isWhole) {
        const auto isOff = [](const Rect& moved) { return !moved.Overlaps(Screen); };
        for (const Vec2& way : WaysOff(seen)) {
            consider(seen, way, isOff, true, from.missed);
            for (const Vec2& aside : WaysOut(Moved(playerSeen, way), covers, false))
                consider(seen, way + aside, isOff, true, from.missed);
        }
    }
    // Where it can neither come in whole nor go, its lower body, where its feet stand and its tells show, is kept in
    // sight and clear at least; it still counts as missed.
    if (onwards.empty() && isWhole) bringClear({seen.x, seen.y, seen.width, seen.height * LowerBody}, from.missed + weight);
    if (onwards.empty()) onwards.push_back({from.shift, from.leftOut, from.missed + weight});
    return onwards;
}

}  // namespace

ClearShift ShiftClearOfCovers(Vec2 view, Vec2 half, std::span<const Rect> covers, std::span<const KeptBox> kept,
                              const Rect& player, Vec2 near) {
    // Best first: what clears the most, without putting a boss off the screen, with the shift nearest to `near`.
    const auto isBetter = [&](const Branch& one, const Branch& other) {
        if (one.missed != other.missed) return one.missed < other.missed;
        if (one.leftOut != other.leftOut) return !one.leftOut;
        return Length(one.shift - near) < Length(other.shift - near);
    };
    std::vector<Branch> branches{Branch{}};
    for (size_t index = 0; index < kept.size(); ++index) {
        const int weight = index == 0 ? static_cast<int>(kept.size()) : 1;
        std::vector<Branch> onwards;
        for (const Branch& branch : branches) {
            for (const Branch& next : Onwards(branch, kept[index], weight, view, half, covers, player))
                onwards.push_back(next);
        }
        std::ranges::sort(onwards, isBetter);
        if (onwards.size() > Breadth) onwards.resize(Breadth);
        branches = std::move(onwards);
    }
    const Branch& best = branches.front();
    return {best.shift, best.missed == 0, best.leftOut};
}
