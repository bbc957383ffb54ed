/*
 * Checks that the driver refuses what a player could not do on a screen, and that its fit check
 * names texts and controls which are out of place. Each scene test writes a small scene as JSON,
 * loads it with the `scene` command and runs further commands against it. Faults come back as the
 * message of a `CommandFailed`, so the tests search that text for the object's path and the
 * reason. One test skips the driver at first and hands glyphs straight to
 * `FitCheck::ReversedPairs`.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/fit_check.h"
#include "engine/ui/text/text_shaper.h"
#include "support/engine_test.h"

class ScreenCommandsTest : public EngineTest {
protected:
    // `driver` has a default initializer, so it is already built when this body runs the script.
    // The scene must be written before the `scene` command looks for it.
    ScreenCommandsTest() {
        WriteAsset("scenes/Traps.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
            { "name": "Under", "template": "ui/button", "overrides": { "Label:Label.text": "<b>Go" } },
            { "name": "Off", "template": "ui/button", "active": false },
            { "name": "Faded", "template": "ui/button", "components": { "CanvasGroup": { "alpha": 0 } } },
            { "name": "Edge", "template": "ui/button", "rect": { "at": [660, 0] } },
            { "name": "Blocker", "components": { "Image": {} } }] }] })");
        driver.RunScript("scene Traps");
    }

    // Gives the message of the failed command, or an empty string if the script ran through.
    // Exceptions of other types pass on to the test.
    std::string FailureOf(const std::string& script) {
        try {
            driver.RunScript(script);
            return "";
        } catch (const CommandFailed& failure) {
            return failure.what();
        }
    }

    Driver driver{App()};
};

TEST_F(ScreenCommandsTest, WhatAPlayerCouldNotDoOrSeeFailsTheScript) {
    // The cases run in turn on one loaded scene, so none may change what a later one relies on.
    // The label of `Under` is "<b>Go", yet the reason quotes "Go": the text is compared without
    // its markup.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "is covered by Screen/Blocker"},
        {"tap Off", "is hidden"},
        {"hold Faded 1", "is hidden"},
        {"drag Edge 10 0 1", "is off screen"},
        {"tap Nothing", "there is no Nothing"},
        {"until shown Faded within 0.1", "was not shown"},
        {"until gone Under within 0.1", "did not go"},
        {"expect text Under \"Stop\"", "reads \"Go\""},
        {"monkey 70", "input stayed blocked"},
    };
    for (const auto& [script, reason] : cases) {
        const std::string failure = FailureOf(script);
        // A script that wrongly succeeds gives an empty string, in which no reason is found, so it
        // fails here too.
        EXPECT_NE(failure.find(reason), failure.npos) << script << ": " << failure;
    }
}

using FitCheckTest = EngineTest;

// One scene holds both faulty texts and texts that must stay unnamed, so that missed faults and
// false alarms show up in the same run.
TEST_F(FitCheckTest, NamesEachTextThatAPlayerWouldSeeOutOfPlace) {
    // `Under` and `Over` have the same size and anchor and lie only 10 apart each way, so they
    // overlap. `Cover` is larger than `Behind`, encloses it and is drawn later. `Popup/Over`
    // repeats the rectangle of `Page/Over`, but belongs to another page. `Cut` is 300 wide inside
    // a mask of 100.
    WriteAsset("scenes/Texts.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
        { "name": "Fits", "rect": { "anchor": "top-left", "size": [300, 40], "at": [20, -20] }, "components": { "Label": { "text": "Play" } } },
        { "name": "Long", "rect": { "anchor": "top-left", "size": [100, 30], "at": [20, -100] },
          "components": { "Label": { "text": "Unabhängigkeitserklärung", "wrap": false } } },
        { "name": "Tiny", "rect": { "anchor": "top-left", "size": [100, 30], "at": [20, -200] },
          "components": { "Label": { "text": "Unabhängigkeitserklärung", "minSize": 10 } } },
        { "name": "Page", "rect": {}, "children": [
          { "name": "Under", "rect": { "anchor": "bottom-left", "size": [200, 40], "at": [20, 20] }, "components": { "Label": { "text": "Ready" } } },
          { "name": "Over", "rect": { "anchor": "bottom-left", "size": [200, 40], "at": [30, 30] }, "components": { "Label": { "text": "Steady" } } },
          { "name": "Behind", "rect": { "anchor": "top-right", "size": [60, 40], "at": [-20, -20] }, "components": { "Label": { "text": "Hidden away" } } },
          { "name": "Cover", "rect": { "anchor": "top-right", "size": [300, 80], "at": [-10, -10] }, "components": { "Image": {} } }] },
        { "name": "Popup", "rect": {}, "children": [
          { "name": "Over", "rect": { "anchor": "bottom-left", "size": [200, 40], "at": [30, 30] }, "components": { "Label": { "text": "Go" } } }] },
        { "name": "Edge", "rect": { "anchor": "right", "size": [200, 40], "at": [150, 0] }, "components": { "Label": { "text": "Far" } } },
        { "name": "Window", "rect": { "size": [100, 60] }, "components": { "Mask": {} }, "children": [
          { "name": "Cut", "rect": { "size": [300, 40] }, "components": { "Label": { "text": "Sehr lange Worte" } } }] }] }] })");
    Driver driver{App()};
    try {
        driver.RunScript("scene Texts\ncheck fit texts\nexpect fitting");
        // Reached only if the script threw nothing; without it the test would pass when no fault
        // is found at all.
        ADD_FAILURE() << "every text fits";
    } catch (const CommandFailed& failure) {
        const std::string message = failure.what();
        // All faults arrive in one exception, so each is looked for as a part of the same message.
        // The first also shows its heading: the name given to `check fit`, then the language.
        for (const char* fault :
             {"texts en-us: Screen/Long \"Unabhängigkeitserklärung\": runs out of its box",
              "Screen/Tiny \"Unabhängigkeitserklärung\": is drawn at", "Screen/Page/Under \"Ready\": lies over Screen/Page/Over",
              "Screen/Edge \"Far\": runs off the screen", "Screen/Window/Cut \"Sehr lange Worte\": is cut off by the mask of Screen/Window"}) {
            EXPECT_THAT(message, testing::HasSubstr(fault));
        }
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("Screen/Fits")));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("Popup"))) << "a popup hides what lies under it";
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("Behind"))) << "and so does what is drawn over a text";
        // The total is pinned as well, so an additional finding breaks the test even if its text
        // is not among those searched for above.
        EXPECT_THAT(message, testing::HasSubstr("7 texts do not fit at 1280x720"));
    }
}

// A row pushed under a button takes taps meant for it, or gives its own away: that is named, while a button inside a
// row, and one of a popup over the screen, are in their place.
TEST_F(FitCheckTest, NamesAControlDrawnOverAnother) {
    // `Row` and `Apply` share the bottom anchor with offsets 20 apart and heights of 64 and 72, so
    // they overlap widely. `Apart` and `Corner` are both 200 by 72 and differ by 190 and 66, which
    // leaves a shared corner of 10 by 6 that must be tolerated. `Ok` has the same rectangle as
    // `Apart`, but in the popup.
    WriteAsset("scenes/Controls.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
        { "name": "Page", "rect": {}, "children": [
          { "name": "Row", "rect": { "anchor": "bottom", "size": [600, 64], "at": [0, 20] }, "components": { "Image": {}, "Toggle": {} },
            "children": [{ "name": "Inner", "rect": { "anchor": "right", "size": [60, 40] }, "components": { "Image": {}, "Button": {} } }] },
          { "name": "Apply", "rect": { "anchor": "bottom", "size": [200, 72], "at": [0, 40] }, "components": { "Image": {}, "Button": {} } },
          { "name": "Apart", "rect": { "anchor": "top", "size": [200, 72], "at": [0, -20] }, "components": { "Image": {}, "Button": {} } },
          { "name": "Corner", "rect": { "anchor": "top", "size": [200, 72], "at": [190, -86] }, "components": { "Image": {}, "Button": {} } }] },
        { "name": "Popup", "rect": {}, "children": [
          { "name": "Ok", "rect": { "anchor": "top", "size": [200, 72], "at": [0, -20] }, "components": { "Image": {}, "Button": {} } }] }] }] })");
    Driver driver{App()};
    try {
        driver.RunScript("scene Controls\ncheck fit controls\nexpect fitting");
        ADD_FAILURE() << "no control lies over another";
    } catch (const CommandFailed& failure) {
        const std::string message = failure.what();
        EXPECT_THAT(message, testing::HasSubstr("the control Screen/Page/Row lies over the control Screen/Page/Apply"));
        // Controls are counted under the word "texts" too. A total of 1 proves that `Inner`,
        // `Corner` and `Ok` were not reported.
        EXPECT_THAT(message, testing::HasSubstr("1 texts do not fit"));
    }
}

// `check texts` puts every text whose code matches one of the given names into the label and
// measures it there, then gives the label its own text back.
TEST_F(FitCheckTest, EveryTextThatALabelTakesInTurnIsTried) {
    WriteAsset("scenes/Line.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
        { "name": "Line", "rect": { "size": [300, 40] }, "components": { "Label": { "text": "Hello" } } }] }] })");
    Driver driver{App()};
    driver.RunScript("scene Line");
    // Empty when the script succeeds, which the last check below relies on.
    const auto failureOf = [&](const std::string& script) {
        try {
            driver.RunScript(script);
        } catch (const CommandFailed& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    const std::string failure = failureOf("check texts Screen/Line story_planet_arrival pregame_play\nexpect fitting");
    // The brackets hold the code of the text that was tried, in capitals although the script wrote
    // it in small letters.
    EXPECT_THAT(failure, testing::HasSubstr("Screen/Line [STORY_PLANET_ARRIVAL_1]: runs out of its box"));
    EXPECT_THAT(failure, testing::Not(testing::HasSubstr("PREGAME_PLAY")));
    // A name that matches nothing fails at the check itself, without `expect fitting`, so a
    // misspelt code cannot pass as a text that fits.
    EXPECT_THAT(failureOf("check texts Screen/Line no_such_text"), testing::HasSubstr("no text's code matches NO_SUCH_TEXT"));
    EXPECT_THAT(failureOf("expect text Screen/Line \"Hello\""), testing::IsEmpty()) << "the label shows its own text again";
}

TEST_F(FitCheckTest, ABracketPairDrawnTheWrongWayRoundIsNamed) {
    // "(0/20)" among Arabic words, its signs at bytes 0 and 5 drawn from the left as they would be without mirroring.
    const std::string text = "(0/20)";
    const auto drawnAs = [&](char32_t left, char32_t right) {
        ShapedText shaped;
        // The glyph at offset 0 is the left one on screen, yet it stands for byte 5, the closing
        // sign, because the line runs from right to left. It must therefore be drawn as "(", and
        // the opening sign of byte 0, at offset 40, as ")".
        shaped.lines.emplace_back().glyphs = {{.offset = {0, 0}, .byte = 5, .drawnAs = left},
                                              {.offset = {40, 0}, .byte = 0, .drawnAs = right}};
        return FitCheck::ReversedPairs(shaped, text);
    };
    EXPECT_THAT(drawnAs(U')', U'('), testing::ElementsAre("draws the pair () as )…("));
    // One wrong sign is enough, and the pair is still reported once, not once for each sign.
    EXPECT_THAT(drawnAs(U'(', U'('), testing::SizeIs(1));
    EXPECT_THAT(drawnAs(U'(', U')'), testing::IsEmpty());

    // `Row` mixes three kinds of pairs into Arabic text. In `Stray` the ")" comes before the "("
    // and the ">" stands alone, so nothing there may be taken for a pair.
    WriteAsset("scenes/Quest.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
        { "name": "Row", "rect": { "size": [600, 40] }, "components": { "Label": { "text": "اقتل الأعداء  (0/20) [{1}] «هنا»" } } },
        { "name": "Stray", "rect": { "size": [600, 40], "at": [0, 100] }, "components": { "Label": { "text": "1) a > b ( c" } } }] }] })");
    Driver driver{App()};
    EXPECT_NO_THROW(driver.RunScript("scene Quest\ncheck fit quest\nexpect fitting")) << "as the game draws them, they read right";
}
