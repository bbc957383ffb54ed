/*
 * Checks where rectangles end up, in window pixels measured from the bottom left. Each test shows
 * a tree described in JSON, changes a window size, a field, a text or the language, and compares
 * world rectangles with figures worked out by hand. Some changes must show at once or after
 * RebuildLayout, others after a frame, so whether a Step stands before a check is part of what is
 * tested. The later tests cover world canvases and the mirroring of screens written from the
 * right.
 */
#include "engine/graphics/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text/text_language.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

using LayoutTest = UiTest;

// The canvas scales by the smaller of width / 1280 and height / 720: 0.5 at 640x480, where the
// other ratio is 0.67, and 2 at 3360x1440, where the other is 2.6. At 640x480 the corner is thus
// 50x25, with its left edge at 640 - 5 - 50 = 585 and its bottom at 480 - 10 - 25 = 445. The bar's
// margins put 10 on its left and 30 on its right, which leaves 1280 - 40 = 1240.
TEST_F(LayoutTest, RectanglesFollowTheirAnchorsFromFourByThreeToUltrawide) {
    Show(R"({ "name": "Corner", "rect": { "anchor": "top-right", "size": [100, 50], "at": [-10, -20] } },
            { "name": "Bar", "rect": { "anchor": "stretch-bottom", "size": [0, 40], "margin": [10, 0, 30, 0] } },
            { "name": "Plain", "children": [{ "name": "Fill", "rect": { "margin": 20 } }] })");
    struct Case {
        Vec2Int window;
        Rect corner, bar, fill;
    };
    for (const Case& c : {Case{{1280, 720}, {1170, 650, 100, 50}, {10, 0, 1240, 40}, {20, 20, 1240, 680}},
                          Case{{640, 480}, {585, 445, 50, 25}, {5, 0, 620, 20}, {10, 10, 620, 460}},
                          Case{{3360, 1440}, {3140, 1300, 200, 100}, {20, 0, 3280, 80}, {40, 40, 3280, 1360}}}) {
        Screen::SetSize(c.window);
        Step();
        EXPECT_TRUE(IsAt("Corner", c.corner));
        EXPECT_TRUE(IsAt("Bar", c.bar));
        EXPECT_TRUE(IsAt("Fill", c.fill));
    }
}

// A maximum of 0 leaves that axis unlimited, so the height keeps following the margins. At
// 2560x1080 the scale is 1.5: the width stops at 1400 * 1.5 = 2100, (2560 - 2100) / 2 = 230 is
// left on each side, and the height is 1080 - 2 * 18 = 1044.
TEST_F(LayoutTest, AStretchedRectangleHeldToAMaximumStaysCentredAndCarriesItsChildren) {
    Show(R"({ "name": "Body", "rect": { "margin": 12, "maxSize": [1400, 0] },
              "children": [{ "name": "Pin", "rect": { "anchor": "top-left", "size": [100, 50] } }] })");
    struct Case {
        Vec2Int window;
        Rect body, pin;
    };
    // Below the maximum it follows its margins; above it, the spare width goes to both sides alike.
    for (const Case& c : {Case{{1280, 720}, {12, 12, 1256, 696}, {12, 658, 100, 50}},
                          Case{{2560, 1080}, {230, 18, 2100, 1044}, {230, 987, 150, 75}}}) {
        Screen::SetSize(c.window);
        Step();
        EXPECT_TRUE(IsAt("Body", c.body)) << c.window.x;
        EXPECT_TRUE(IsAt("Body/Pin", c.pin)) << c.window.x;
    }
}

// No Step comes between the setters and the checks, so the new offsets must reach the child's
// world rectangle without waiting for a frame. The size delta is the upper offset less the lower
// one: -20 - 40 = -60 and -100 - 0 = -100.
TEST_F(LayoutTest, OffsetsMoveOneEdgeAndChildrenAtOnce) {
    Show(
        R"({ "name": "Safe", "rect": {}, "children": [{ "name": "Pin", "rect": { "anchor": "bottom-left", "size": [10, 10] } }] })");
    Get("Safe")->SetOffsetMin({40, 0});
    Get("Safe")->SetOffsetMax({-20, -100});
    EXPECT_TRUE(IsAt("Safe", {40, 0, 1220, 620}));
    EXPECT_TRUE(IsAt("Pin", {40, 0, 10, 10}));
    EXPECT_EQ(Get("Safe")->SizeDelta(), Vec2(-60, -100));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndACopyKeepsItsAnchoring) {
    Show(R"({ "name": "Knob", "rect": { "anchor": "bottom-left", "size": [10, 10] } },
            { "name": "Box", "rect": { "size": [200, 200] } })");
    // The knob is anchored and held by its bottom left corner, so its position in the window and
    // its anchored position are the same numbers here.
    FindObject("Knob")->SetPosition(Vec2(30, 40));
    EXPECT_EQ(Get("Knob")->AnchoredPosition(), Vec2(30, 40));
    Step();
    EXPECT_TRUE(IsAt("Knob", {30, 40, 10, 10}));

    // The copy keeps its anchored (30, 40) and measures it from the new parent. The box is centred
    // with its corner at (540, 260), which gives (570, 300).
    Instantiate(FindObject("Knob"), FindObject("Box"));
    EXPECT_TRUE(IsAt("Box/Knob(Clone)", {570, 300, 10, 10}));
}

// Inside the padding there are 420 units. Two gaps of 10 and the 100 of A leave 300, shared 1 to 2
// as 100 for B and 200 for C. The hidden child takes neither room nor a gap, and the ignored one
// stays centred in the row at (440 - 20) / 2 = 210.
TEST_F(LayoutTest, RowSharesSpareRoomAndSkipsHiddenAndIgnoredChildren) {
    Show(R"({ "name": "Row", "rect": { "anchor": "bottom-left", "size": [440, 100] },
              "components": { "RowLayout": { "padding": 10, "spacing": 10, "align": "top-left" } }, "children": [
              { "name": "A", "rect": { "size": [100, 30] } },
              { "name": "Hidden", "active": false, "rect": { "size": [100, 30] } },
              { "name": "Free", "rect": { "size": [20, 20], "ignoreLayout": true } },
              { "name": "B", "rect": { "size": [0, 30], "grow": 1 } },
              { "name": "C", "rect": { "size": [0, 30], "grow": 2 } }] })");
    EXPECT_TRUE(IsAt("A", {10, 60, 100, 30}));
    EXPECT_TRUE(IsAt("B", {120, 60, 100, 30}));
    EXPECT_TRUE(IsAt("C", {230, 60, 200, 30}));
    EXPECT_TRUE(IsAt("Free", {210, 40, 20, 20}));

    // Reversed, the row runs C, B, A from the left, so A starts at 10 + 200 + 10 + 100 + 10 = 330.
    Get<RowLayout>("Row")->SetReversed(true);
    Get("Row")->RebuildLayout();
    EXPECT_TRUE(IsAt("A", {330, 60, 100, 30}));
}

// One line of size 20 is 24 high, and with 10 of padding above and below the outer column is 44.
// The longer text has 200 - 20 = 180 to wrap in, so its height depends on a width handed down from
// the outermost layout, while the outer height depends on the text. A single rebuild has to settle
// both.
TEST_F(LayoutTest, NestedLayoutsFitWrappedTextInOneRebuildAndShrinkAgain) {
    Show(R"({ "name": "Outer", "rect": { "size": [200, 0], "fit": "height" },
              "components": { "ColumnLayout": { "padding": 10, "stretch": true } }, "children": [
              { "name": "Inner", "components": { "ColumnLayout": {} }, "children": [
                { "name": "Text", "components": { "Label": { "text": "One", "size": 20 } } }] }] })");
    EXPECT_NEAR(Get("Outer")->Size().y, 44, 0.01);
    Get<Label>("Text")->SetText("Salvagers everywhere forever salvaging");
    Get("Outer")->RebuildLayout();
    EXPECT_GE(Get("Outer")->Size().y, 20 + 2 * 24);
    EXPECT_LE(Get("Text")->Size().x, 180);
    // Going back to one line is left to the ordinary frame, without an explicit rebuild, and must
    // not keep the taller size.
    Get<Label>("Text")->SetText("One");
    Step();
    EXPECT_NEAR(Get("Outer")->Size().y, 44, 0.01);
}

// Two cells and a gap take 210 of the 230 units, and a third would need 320, so C wraps. Two rows
// make 50 + 5 + 50 = 105, and the grid's bottom is at 720 - 105 = 615.
TEST_F(LayoutTest, GridWrapsAtItsWidthAndLetsAChildBeAnimated) {
    Show(R"({ "name": "Grid", "rect": { "anchor": "top-left", "size": [230, 0], "fit": "height" },
              "components": { "GridLayout": { "cell": [100, 50], "spacing": [10, 5], "align": "top-left" } },
              "children": [{ "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} }] })");
    EXPECT_TRUE(IsAt("Grid", {0, 615, 230, 105}));
    EXPECT_TRUE(IsAt("B", {110, 670, 100, 50}));
    EXPECT_TRUE(IsAt("C", {0, 615, 100, 50}));

    // The anchored position is that of the cell's centre, so 90 puts the left edge at 90 - 50 =
    // 40. The tween is over well before the run ends, so the check also shows that the frames
    // after it do not pull the child back. The rebuild then does.
    TweenAnchoredPositionX(Get("C"), 90, 0.1f);
    Run(0.3f);
    EXPECT_TRUE(IsAt("C", {40, 615, 100, 50}));
    Get("Grid")->RebuildLayout();
    EXPECT_TRUE(IsAt("C", {0, 615, 100, 50}));
}

// A world canvas is laid out only when marked stale, and every test checks that an unmarked one would not change.
TEST_F(LayoutTest, AWorldCanvasIsLaidOutAgainWhenWhatItHoldsChanges) {
    Build(R"({ "name": "Sign", "rect": { "size": [600, 100] },
               "components": { "Canvas": { "space": "world" }, "RowLayout": { "spacing": 10, "align": "top-left" } },
               "children": [{ "name": "Text", "rect": { "size": [0, 40], "fit": "width" },
                              "components": { "Label": { "text": "One", "size": 20 } } },
                            { "name": "Dot", "rect": { "size": [20, 20] } }] })");
    Step();
    // The world checks compare positions with earlier ones, since the width of the text depends on
    // the font.
    const float dot = CenterOf("Sign/Dot").x;
    Get<Label>("Sign/Text")->SetText("One word more");
    Step();
    EXPECT_GT(CenterOf("Sign/Dot").x, dot + 40);

    const auto label = FindObject("Sign/Text");
    // With the text hidden, both its width and the gap after it go, and the dot moves to the start
    // of the row.
    label->SetActive(false);
    Step();
    EXPECT_LT(CenterOf("Sign/Dot").x, dot);

    label->SetActive(true);
    FindObject("Sign/Dot")->SetSiblingIndex(0);
    Step();
    EXPECT_LT(CenterOf("Sign/Dot").x, CenterOf("Sign/Text").x);

    FindObject("Sign")->GetComponent<RowLayout>()->SetSpacing(100);
    // Read after the spacing is set but before the frame, this must still be the old place. The
    // dot now comes first, so the text moves by the one gap's growth, 100 - 10 = 90.
    const float text = CenterOf("Sign/Text").x;
    Step();
    EXPECT_NEAR(CenterOf("Sign/Text").x, text + 90, 0.01);
}

TEST_F(LayoutTest, AMisspeltAnchorIsReported) {
    // The expectation stands before Show, since the error is raised while the screen is made from
    // its description.
    ExpectError("\"topleft\" is no place");
    Show(R"({ "name": "Bad", "rect": { "anchor": "topleft" } })");
}

// Arabic is written from the right, and its screens are laid out from there: each rectangle is placed as the mirror
// image of its fields, but what a `leftToRight` one holds (a coin and its number) keeps its order.
TEST_F(LayoutTest, AScreenInALanguageWrittenFromTheRightIsLaidOutFromTheRight) {
    Show(R"({ "name": "Back", "rect": { "anchor": "top-left", "size": [72, 64], "at": [20, -20] } },
            { "name": "Row", "rect": { "anchor": "top-left", "size": [300, 50], "at": [10, -100] },
              "components": { "RowLayout": { "spacing": 10, "align": "left" } }, "children": [
              { "name": "A", "rect": { "size": [100, 50] } }, { "name": "B", "rect": { "size": [100, 50] } }] },
            { "name": "Chip", "rect": { "anchor": "bottom-left", "size": [170, 44], "at": [10, 10], "leftToRight": true },
              "children": [{ "name": "Coin", "rect": { "anchor": "left", "size": [34, 34], "at": [7, 0] } }] },
            { "name": "Text", "rect": { "size": [300, 40] }, "components": { "Label": { "text": "مرحبا", "align": "left" } } },
            { "template": "ui/slider", "rect": { "anchor": "bottom", "at": [0, 100] }, "components": { "Slider": { "value": 0.25 } } })");
    struct Case {
        const char* language;
        Rect back, a, b, chip, coin;
        float textAlignment;
    };
    // In Arabic, Back goes to 1280 - 20 - 72 = 1188. The row spans 970 to 1270, so A starts at
    // 1270 - 100 = 1170 and B follows on its left at 1060. The chip itself moves to 1280 - 10 -
    // 170 = 1100, but its coin stays 7 from the chip's left edge, at 1107.
    const Case cases[] = {
        {"ar", {1188, 636, 72, 64}, {1170, 570, 100, 50}, {1060, 570, 100, 50}, {1100, 10, 170, 44}, {1107, 15, 34, 34}, 1},
        {"en", {20, 636, 72, 64}, {10, 570, 100, 50}, {120, 570, 100, 50}, {10, 10, 170, 44}, {17, 15, 34, 34}, 0},
    };
    for (const Case& c : cases) {
        // The screen is not shown anew: a change of language has to lay out what already stands,
        // in both directions, as the second case turns it back.
        TextLanguages::Set({.tag = c.language});
        Step();
        EXPECT_TRUE(IsAt("Back", c.back)) << c.language;
        EXPECT_TRUE(IsAt("Row/A", c.a)) << c.language;
        EXPECT_TRUE(IsAt("Row/B", c.b)) << c.language;
        EXPECT_TRUE(IsAt("Chip", c.chip)) << c.language;
        EXPECT_TRUE(IsAt("Chip/Coin", c.coin)) << c.language;
        EXPECT_EQ(Get<Label>("Text")->DrawnAlignment().at.x, c.textAlignment) << c.language;
    }

    // The slider fills from the right, and a finger at its left end turns it up.
    TextLanguages::Set({.tag = "ar"});
    Step();
    const Rect track = Get("Track/Area")->WorldRect(), fill = Get("Fill")->WorldRect();
    EXPECT_NEAR(fill.Max().x, track.Max().x, 0.01);
    EXPECT_NEAR(fill.width, track.width / 4, 0.01);
    EXPECT_GT(CenterOf("Handle").x, track.Center().x);
    // The press is at the far left of the track, which is the full end when values grow from right
    // to left.
    Press({Get("Track")->WorldRect().x, CenterOf("Handle").y});
    Lift();
    EXPECT_EQ(Get<Slider>("Slider")->Value(), 1);
}

// What is moved out of a rectangle that keeps its contents as written is mirrored with its new parent at once, down to
// the last of what it holds, even in the frame in which it was laid out under the old one.
TEST_F(LayoutTest, WhatMovesOutOfALeftToRightRectangleIsMirroredDownToItsLast) {
    Show(R"({ "name": "Chip", "rect": { "anchor": "top-left", "size": [300, 100], "leftToRight": true }, "children": [
              { "name": "Box", "rect": { "anchor": "stretch" }, "children": [
                { "name": "Inner", "rect": { "anchor": "stretch" }, "children": [
                  { "name": "Coin", "rect": { "anchor": "left", "size": [30, 30], "at": [10, 0] } }] }] }] },
            { "name": "Plain", "rect": { "anchor": "bottom-left", "size": [300, 100] } })");
    TextLanguages::Set({.tag = "ar"});
    Step();
    EXPECT_TRUE(IsAt("Chip/Box/Inner/Coin", {990, 655, 30, 30})) << "as written, within the chip at the right";
    // With false, the box keeps its fields rather than its place in the world, and so stretches
    // over the new parent. The check that follows has no Step before it on purpose.
    Get("Chip/Box")->Owner().SetParent(FindObject("Plain"), false);
    EXPECT_TRUE(IsAt("Plain/Box/Inner/Coin", {1240, 35, 30, 30})) << "at once";
    Step();
    EXPECT_TRUE(IsAt("Plain/Box/Inner/Coin", {1240, 35, 30, 30})) << "mirrored, at the right of its new parent";
}
