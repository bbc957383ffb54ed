/*
 * Drives the pointer with virtual fingers and a virtual mouse, and checks which objects get down,
 * up and click. The fixture hangs a trigger on each object of interest, and the triggers append to
 * one shared string, so a single comparison covers both the events and their order. Press, Move
 * and Lift each run a frame, which matters in the tests that count frames after something has come
 * up.
 */
#include "engine/scene/newly_shown.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/pointer/pointer_trigger.h"
#include "ui_test.h"

class PointerTest : public UiTest {
protected:
    // Notes an object's events in `heard` as "Name:event ".
    void Listen(const std::string& name) {
        const auto trigger = FindObject(name)->AddComponent<PointerTrigger>();
        // The name is captured by value, because the listeners outlive this call and the string
        // passed to it.
        trigger->OnDown().AddListener([this, name] { heard += name + ":down "; });
        trigger->OnUp().AddListener([this, name] { heard += name + ":up "; });
        trigger->OnClick().AddListener([this, name] { heard += name + ":click "; });
    }
    void ShowTwoButtons() {
        Show(R"({ "name": "A", "template": "ui/button", "rect": { "anchor": "left" } },
                { "name": "B", "template": "ui/button", "rect": { "anchor": "right" } })");
        Listen("A");
        Listen("B");
    }

    std::string heard;
};

TEST_F(PointerTest, FingersAreRoutedApartAndTheUpGoesToThePressedObject) {
    ShowTwoButtons();
    Press(CenterOf("A"), 0);
    Press(CenterOf("B"), 1);
    // Finger 0 slides from A to B before it is lifted. A still gets the up, as the object that was
    // pressed, but no click, since the finger is no longer over it. B gets its click from finger 1
    // alone.
    Move(CenterOf("B"), 0);
    Lift(0);
    Lift(1);
    EXPECT_EQ(heard, "A:down B:down A:up B:up B:click ");
}

// Releasing all input and hiding the object both end the press with an up and no click, and the
// later Lift adds nothing. A destroyed object gets no up at all, so the record ends at B's down.
TEST_F(PointerTest, APressEndsWithoutAClickWhenItsObjectIsHiddenDestroyedOrTheFocusIsLost) {
    ShowTwoButtons();
    Press(CenterOf("A"));
    VirtualInput::ReleaseAll();
    Step(2);
    Press(CenterOf("A"));
    FindObject("A")->SetActive(false);
    Lift();
    Press(CenterOf("B"));
    Destroy(FindObject("B"));
    Step();
    Lift();
    EXPECT_EQ(heard, "A:down A:up A:down A:up B:down ");
}

TEST_F(PointerTest, AMouseClickWithinOneFrameCounts) {
    ShowTwoButtons();
    VirtualInput::MoveMouse(CenterOf("B"));
    // Both changes of the button come before any frame runs. Reading just the button's state once
    // a frame would miss the press altogether.
    VirtualInput::SetMouseButton(EMouseButton::Left, true);
    VirtualInput::SetMouseButton(EMouseButton::Left, false);
    Step(3);
    EXPECT_EQ(heard, "B:down B:up B:click ");
}

// The cover comes after the target and so lies over it, and unless it has a rectangle of its own
// it fills the screen. The point tested is the target's centre. Being invisible does not let taps
// through: a clear colour and a group at alpha 0 still block. The hole of the ring does so once a
// threshold is set. A mask also cuts off taps outside it, except on a child with a canvas of its
// own, which escapes the mask.
TEST_F(PointerTest, WhatCoversAButtonAndWhatLetsTapsThrough) {
    struct Case {
        const char* cover;
        bool blocks;
    };
    for (const Case& c : {
             Case{R"("components": { "Image": { "color": "#00000000" } })", true},
             Case{R"("components": { "Image": {}, "CanvasGroup": { "alpha": 0 } })", true},
             Case{R"("components": { "Image": { "sprite": "ui/ring" } })", true},
             Case{R"("components": { "Image": { "sprite": "ui/ring", "alphaHitThreshold": 0.001 } })", false},
             Case{R"("components": { "Image": { "catchesTaps": false } })", false},
             Case{R"("components": { "Image": { "enabled": false } })", false},
             Case{R"("components": { "Label": { "text": "Words" } })", false},
             Case{R"("components": { "Image": {}, "Canvas": { "sortingOrder": -1 } })", false},
             Case{R"("scale": 0, "components": { "Image": {} })", false},
             Case{R"("components": { "CanvasGroup": { "catchesTaps": false } },
                     "children": [{ "components": { "Canvas": {}, "Image": {} } }])", false},
             Case{R"("rect": { "anchor": "left", "size": [100, 100] }, "components": { "Mask": {} },
                     "children": [{ "rect": { "size": [4000, 4000] }, "components": { "Image": {} } }])", false},
             Case{R"("rect": { "anchor": "left", "size": [100, 100] }, "components": { "Mask": {} },
                     "children": [{ "rect": { "size": [4000, 4000] }, "components": { "Canvas": {}, "Image": {} } }])", true},
         }) {
        Show(fmt::format(R"({{ "name": "Target", "template": "ui/button" }}, {{ "name": "Cover", {} }})", c.cover));
        const auto hit = PointerRouter::GraphicAt(CenterOf("Target"));
        // The hit is compared with the target rather than with the cover, since it may be a
        // nameless child of the cover. There is always a hit, as the target lies underneath.
        EXPECT_EQ(hit->Owner().Name() != "Target", c.blocks) << c.cover;
        // The next case uses the same names, so the old screen must be gone before its objects are
        // looked up.
        Destroy(FindObject("Screen"));
        Step();
    }
}

// The trigger hears the tap whether or not the button is available; the button's own OnClick does
// not. The count is still 0 after both ways of disabling, by the button's flag and by a group
// above it, and the last tap shows that both can be undone.
TEST_F(PointerTest, AnUnavailableButtonStaysSilentButStillGetsItsEvents) {
    ShowTwoButtons();
    int clicks = 0;
    Get<Button>("A")->OnClick().AddListener([&] { ++clicks; });
    Get<Button>("A")->SetInteractable(false);
    Tap("A");
    EXPECT_EQ(heard, "A:down A:up A:click ");

    Get<Button>("A")->SetInteractable(true);
    const auto group = FindObject("Screen")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap("A");
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap("A");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AThrowingListenerIsLoggedAndTheNextTapWorks) {
    ShowTwoButtons();
    Get<Button>("A")->OnClick().AddListener([] { throw std::runtime_error("broken listener"); });
    ExpectError("broken listener");
    Tap("A");
    Tap("B");
    // The end of the record alone is checked, so it does not matter which of A's listeners ran
    // before the one that threw.
    EXPECT_TRUE(heard.ends_with("B:click "));
}

TEST_F(PointerTest, WhatHasJustComeUpTakesNoPressForAMoment) {
    Show(R"({ "name": "A", "template": "ui/button" },
            { "name": "Cover", "template": "ui/button", "rect": {} })");
    Listen("A");
    Listen("Cover");
    const auto cover = FindObject("Cover");
    cover->SetActive(false);
    Settle();
    // A press that began before the cover showed clicks neither.
    Press(CenterOf("A"));
    cover->SetActive(true);
    Lift();
    // Nor does one in its first moment, which the player meant for what was there before.
    Step(RoundToInt(NewlyShown::Seconds / FrameTime) - 4);
    Tap(CenterOf("A"));
    EXPECT_EQ(heard, "A:down A:up ");
    Step(2);
    Tap(CenterOf("A"));
    EXPECT_EQ(heard, "A:down A:up Cover:down Cover:up Cover:click ");
}

// A popup made over the screen, such as a tutorial, is as new as one that was shown.
TEST_F(PointerTest, APopupMadeOverTheScreenTakesNoPressForAMoment) {
    Show(R"({ "name": "A", "template": "ui/button" })");
    Listen("A");
    // Built directly rather than through Show, which would wait until the popup takes presses.
    Build(R"({ "name": "Popup", "template": "ui/popup" })");
    Listen("Close");
    Step();
    Tap("Close");
    EXPECT_EQ(heard, "");
    Settle();
    Tap("Close");
    EXPECT_EQ(heard, "Close:down Close:up Close:click ");
}
