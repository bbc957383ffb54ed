#include "combat/camera/clear_view.h"

#include <gtest/gtest.h>

namespace {

// A view 16 by 9 units about the origin, with a button at the bottom right and a bar at the top left.
const Vec2 Half(8, 4.5f);
const std::vector<Rect> Covers{Rect::FromCorners({0.7f, 0}, {1, 0.3f}), Rect::FromCorners({0, 0.85f}, {0.3f, 1})};
const Rect Player = Rect::FromCorners({-0.5f, -0.2f}, {0.5f, 1.1f});

Rect Box(Vec2 feet) { return Rect::FromCorners(feet - Vec2(0.5f, 0.2f), feet + Vec2(0.5f, 1.1f)); }

Rect InShares(const Rect& box, Vec2 view) {
    return Rect::FromCorners((box.Min() - view) / (2.f * Half) + 0.5f, (box.Max() - view) / (2.f * Half) + 0.5f);
}

bool IsClear(const Rect& box, Vec2 view) {
    for (const Rect& cover : Covers)
        if (InShares(box, view).Overlaps(cover)) return false;
    return true;
}

bool IsOnScreen(const Rect& box, Vec2 view) {
    const Rect seen = InShares(box, view);
    return seen.x >= 0 && seen.y >= 0 && seen.Max().x <= 1 && seen.Max().y <= 1;
}

bool IsOffScreen(const Rect& box, Vec2 view) { return !InShares(box, view).Overlaps(Rect::FromCorners({0, 0}, {1, 1})); }

// A boss's box, 3 by 3.5 units from below its feet.
Rect BossBox(Vec2 feet) { return Rect::FromCorners(feet - Vec2(1.5f, 0.4f), feet + Vec2(1.5f, 3.1f)); }

TEST(ClearView, WhatIsUnderTheHudComesOutByItsShortestWay) {
    struct Case {
        Vec2 feet;
        bool movesUp;
    } cases[] = {{{7, -2.2f}, true}, {{2.9f, -2}, false}};
    for (const auto& [feet, movesUp] : cases) {
        const std::vector<KeptBox> kept{{Box(feet)}};
        ASSERT_FALSE(IsClear(kept[0].box, {0, 0}));
        const Vec2 shift = ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player).shift;
        EXPECT_TRUE(IsClear(kept[0].box, shift)) << feet.x;
        EXPECT_TRUE(IsClear(Player, shift));
        // The view moves down to lift what is at the bottom, right to bring in what is at the side.
        EXPECT_EQ(shift.y < 0, movesUp) << feet.x;
        EXPECT_EQ(shift.x > 0, !movesUp) << feet.x;
    }
}

TEST(ClearView, WhatIsClearOrOffTheScreenLeavesTheViewAlone) {
    const std::vector<KeptBox> kept{{Box({2, 1})}, {Box({30, -3})}};
    EXPECT_EQ(ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player).shift, Vec2(0, 0));
}

TEST(ClearView, ThePlayerStaysInSightAndClear) {
    // Just under the button's top: lifting it clear, its shortest way, would push the player, high up, to the top edge,
    // where it could not see what comes at it. No lean takes it that near the edge.
    const Rect high = Rect::FromCorners({-0.5f, 2.1f}, {0.5f, 3.4f});
    const std::vector<KeptBox> kept{{Box({6, -1.8f})}};
    const Vec2 shift = ShiftClearOfCovers({0, 0}, Half, Covers, kept, high).shift;
    const Rect seen = InShares(high, shift);
    EXPECT_GE(seen.y, 0.1f);
    EXPECT_LE(seen.Max().y, 0.9f);
    EXPECT_TRUE(IsClear(high, shift));
}

// With its feet on the screen and its middle past the top edge, a boss comes in whole; where the player leaves no
// room for that, it goes wholly off the screen instead of staying cut by the edge.
TEST(ClearView, ABoxKeptWholeComesInWholeOrGoesWhollyOff) {
    struct Case {
        const char* what;
        Rect player;
        bool comesIn;
    } cases[] = {{"player in the middle", Player, true},
                 {"player at the bottom", Rect::FromCorners({-0.5f, -4}, {0.5f, -2.7f}), false}};
    for (const auto& [what, player, comesIn] : cases) {
        const std::vector<KeptBox> kept{{player}, {BossBox({0, 3.8f}), true}};
        ASSERT_FALSE(IsOnScreen(kept[1].box, {0, 0}) || IsOffScreen(kept[1].box, {0, 0}));
        const ClearShift clearing = ShiftClearOfCovers({0, 0}, Half, Covers, kept, player);
        EXPECT_TRUE(clearing.isClear) << what;
        EXPECT_EQ(clearing.leftOut, !comesIn) << what;
        if (comesIn) {
            EXPECT_TRUE(IsOnScreen(kept[1].box, clearing.shift) && IsClear(kept[1].box, clearing.shift)) << what;
        } else {
            EXPECT_TRUE(IsOffScreen(kept[1].box, clearing.shift)) << what;
        }
        EXPECT_TRUE(IsOnScreen(player, clearing.shift) && IsClear(player, clearing.shift)) << what;
        // A box not kept whole is let be where its middle is off the screen.
        EXPECT_EQ(ShiftClearOfCovers({0, 0}, Half, Covers, std::vector<KeptBox>{{kept[1].box}}, player).shift, Vec2(0, 0));
    }
}

// Where the player leaves a boss room neither to come in whole nor to go, as only a little of it would then show, its
// lower body, where its feet stand and its tells show, comes out from under the bar.
TEST(ClearView, ABoxKeptWholeThatFitsNeitherInNorOutKeepsItsLowerBodyClear) {
    const Rect player = Rect::FromCorners({-0.5f, -2.07f}, {0.5f, -0.77f});
    const Rect boss = BossBox({-5.5f, 2.6f});
    const Rect lowerBody{boss.x, boss.y, boss.width, boss.height * 0.45f};
    ASSERT_FALSE(IsClear(lowerBody, {0, 0}));
    const std::vector<KeptBox> kept{{player}, {boss, true}};
    const ClearShift clearing = ShiftClearOfCovers({0, 0}, Half, Covers, kept, player);
    EXPECT_FALSE(clearing.isClear);
    EXPECT_FALSE(clearing.leftOut);
    EXPECT_TRUE(IsOnScreen(lowerBody, clearing.shift) && IsClear(lowerBody, clearing.shift));
    EXPECT_TRUE(IsOnScreen(player, clearing.shift) && IsClear(player, clearing.shift));
}

// Under the bar's right end a box leaves by the right, its shortest way, unless the view was leaning down to it: then
// it keeps going down, and does not swing across.
TEST(ClearView, WhatLeavesACoverKeepsTheWayTheViewAlreadyLeans) {
    const std::vector<KeptBox> kept{{Box({-3.3f, 3})}};
    ASSERT_FALSE(IsClear(kept[0].box, {0, 0}));
    const Vec2 shortest = ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player).shift;
    EXPECT_LT(shortest.x, 0);
    EXPECT_EQ(shortest.y, 0);
    const Vec2 stayingOn = ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player, {0, 2}).shift;
    EXPECT_EQ(stayingOn.x, 0);
    EXPECT_GT(stayingOn.y, 0);
    EXPECT_TRUE(IsClear(kept[0].box, stayingOn));
}

}  // namespace
