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

TEST(ClearView, WhatIsUnderTheHudComesOutByItsShortestWay) {
    struct Case {
        Vec2 feet;
        bool movesUp;
    } cases[] = {{{7, -2.2f}, true}, {{3.2f, -2}, false}};
    for (const auto& [feet, movesUp] : cases) {
        const std::vector<Rect> kept{Box(feet)};
        ASSERT_FALSE(IsClear(kept[0], {0, 0}));
        const Vec2 shift = ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player).shift;
        EXPECT_TRUE(IsClear(kept[0], shift)) << feet.x;
        EXPECT_TRUE(IsClear(Player, shift));
        // The view moves down to lift what is at the bottom, right to bring in what is at the side.
        EXPECT_EQ(shift.y < 0, movesUp) << feet.x;
        EXPECT_EQ(shift.x > 0, !movesUp) << feet.x;
    }
}

TEST(ClearView, WhatIsClearOrOffTheScreenLeavesTheViewAlone) {
    const std::vector<Rect> kept{Box({2, 1}), Box({30, -3})};
    EXPECT_EQ(ShiftClearOfCovers({0, 0}, Half, Covers, kept, Player).shift, Vec2(0, 0));
}

TEST(ClearView, ThePlayerStaysInSightAndClear) {
    // Near the bottom of the screen: lifting it clear would push the player, at the top, off the screen.
    const Rect high = Rect::FromCorners({-0.5f, 3}, {0.5f, 4.3f});
    const std::vector<Rect> kept{Box({5.5f, -4.3f})};
    const Vec2 shift = ShiftClearOfCovers({0, 0}, Half, Covers, kept, high).shift;
    const Rect seen = InShares(high, shift);
    EXPECT_GE(seen.y, 0);
    EXPECT_LE(seen.Max().y, 1);
    EXPECT_TRUE(IsClear(high, shift));
}

}  // namespace
