/*
 * Plays a user's touches, wheel, typing and keys against the UI controls and checks what they
 * report, draw and sound. Each test builds its controls from JSON, finds them by name, adds
 * listeners and then acts, letting frames pass so that the controls can respond. Screen positions
 * run upwards in y. The later tests cover the key focus: which group of controls gets the keys,
 * where the mark moves, and when a press counts.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "ui_test.h"

class ControlsTest : public UiTest {
protected:
    // Press and release both come before a frame is stepped, so the input must report a key that
    // is already up again. The two frames after it let the controls respond.
    void Key(EKey key) {
        VirtualInput::SetKey(key, true);
        VirtualInput::SetKey(key, false);
        Step(2);
    }

    // A list 300 high round the middle of the screen, with buttons named Row0, Row1...
    void ShowList(int rows) {
        Show(R"({ "template": "ui/list", "rect": { "size": [400, 300] } })");
        for (int i = 0; i < rows; ++i)
            Instantiate(Resources::LoadTemplate("ui/button"), FindObject("Content"))->SetName(fmt::format("Row{}", i));
        Step(2);
        // Only Row1 counts clicks, so a list needs at least two rows.
        Get<Button>("Row1")->OnClick().AddListener([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonAnswersWithMotionAndSoundEvenWhilePaused) {
    Show(R"({ "template": "ui/button" })");
    // Stops game time, so the button's motion has to run on a clock that ignores the time scale.
    Time::SetScale(0);
    Press(CenterOf("Button"));
    Run(0.2f);
    EXPECT_LT(Get<Button>("Button")->DrawnScale(), 0.96f);
    // The click sounds when the finger lifts, and the button then returns to exactly its full
    // size.
    Lift();
    EXPECT_EQ(Audio::PlayingCount("event:/Interface/Click"), 1);
    Run(1);
    EXPECT_EQ(Get<Button>("Button")->DrawnScale(), 1);
}

TEST_F(ControlsTest, AButtonThatCannotBeUsedGivesALittleAndSaysNoOnlyIfToldHow) {
    Show(R"({ "rect": {}, "children": [
        { "name": "Quiet", "template": "ui/button", "rect": { "at": [-200, 0] }, "components": { "Button": { "interactable": false } } },
        { "name": "Refusing", "template": "ui/button", "rect": { "at": [200, 0] },
          "components": { "Button": { "interactable": false, "refusedSound": "event:/Interface/Denied" } } }] })");
    // Both buttons get a listener, so a click let through by either would show in the count at the
    // end.
    for (const char* button : {"Quiet", "Refusing"}) Get<Button>(button)->OnClick().AddListener([this] { ++clicks; });
    // "Quiet" names no sound for a refusal, so it plays neither that nor the ordinary click.
    Tap("Quiet");
    EXPECT_EQ(Audio::PlayingCount("event:/Interface/Click") + Audio::PlayingCount("event:/Interface/Denied"), 0);

    Press(CenterOf("Refusing"));
    Run(0.1f);
    EXPECT_LT(Get<Button>("Refusing")->DrawnScale(), 1);
    Lift();
    EXPECT_EQ(Audio::PlayingCount("event:/Interface/Denied"), 1);
    EXPECT_EQ(Audio::PlayingCount("event:/Interface/Click"), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TabsKeepExactlyOneOnAndReportOnlyRealChanges) {
    Show(R"({ "template": "ui/tabs", "children": [
              { "name": "A", "template": "ui/tab", "components": { "Toggle": { "on": true } } },
              { "name": "B", "template": "ui/tab" }] })");
    std::string heard;
    for (const std::string name : {"A", "B"})
        Get<Toggle>(name)->OnValueChanged().AddListener([&, name](bool on) { heard += name + (on ? "+" : "-"); });

    // A is already on: tapping it neither turns it off nor reports anything.
    Tap("A");
    // Turning B on turns A off, and the tab that goes off reports first: "A-B+".
    Tap("B");
    Get<Toggle>("B")->SetOn(true);
    Get<Toggle>("A")->SetOn(true);
    // Nothing is heard, but the group still turns A off, as the two marks checked below show.
    Get<Toggle>("B")->SetOnSilently(true);
    EXPECT_EQ(heard, "A-B+B-A+");
    EXPECT_FALSE(FindObject("A/On"));
    EXPECT_TRUE(FindObject("B/On"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerPastItsEndsAndReportsOnlyRealChanges) {
    Show(R"({ "template": "ui/slider", "components": { "Slider": { "max": 10, "wholeNumbers": true } } })");
    const auto slider = Get<Slider>("Slider");
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });

    // The middle of the track is half of 10, so the first value reported is 5.
    Press({640, 360});
    // Two units are too little for the next whole number, so the handle stays on 5 and nothing is
    // reported.
    Move({642, 360});
    EXPECT_NEAR(CenterOf("Handle").x, 640, 0.01);
    EXPECT_NEAR(Get("Fill")->WorldRect().Max().x, 640, 0.01);
    // Far beyond the end and well off the track: the drag goes on and the value stops at 10.
    Move({1200, 20});
    Lift();
    // 99 is limited to 10, which the slider already has, so no report follows.
    slider->SetValue(99);
    slider->SetValue(2);
    slider->SetValueSilently(7);
    // The silent 7 no longer fits under the new maximum, so the slider drops to 4 and does report
    // that.
    slider->SetMaxValue(4);
    // NaN ends up as 0, the low end, and does not stay in the value.
    slider->SetValue(NAN);
    EXPECT_EQ(heard, (std::vector<float>{5, 10, 2, 4, 0}));
}

TEST_F(ControlsTest, DraggingAListCancelsTheClickCoastsAndSpringsBack) {
    ShowList(12);
    const auto view = Get<ScrollView>("List");
    const Vec2 start = CenterOf("Row1");
    Press(start);
    // Four units stay below the distance at which a press becomes a drag.
    Move(start + Vec2(0, 4));
    Lift();
    EXPECT_EQ(clicks, 1) << "a trembling finger still clicks";

    Press(start);
    // Sixty units in small moves make it a drag: Row1 gets no click, and the list has some speed
    // left when the finger lifts.
    for (int i = 1; i <= 5; ++i) Move(start + Vec2(0, 12 * i));
    Lift();
    const float atRelease = view->NormalizedPosition().y;
    Run(2);
    EXPECT_EQ(clicks, 1);
    // Position 1 is the top, so coasting on down the list lowers the number.
    EXPECT_LT(view->NormalizedPosition().y, atRelease - 0.05f);

    Get<Scrollbar>("Scrollbar")->SetValue(1);
    EXPECT_NEAR(CenterOf("Row1").y, start.y, 0.01);
    Press(start);
    // Pulls the list down although it is already at its top. The rows give way by more than 20 and
    // spring back after the release.
    Move(start - Vec2(0, 200));
    EXPECT_LT(CenterOf("Row1").y, start.y - 20);
    Lift();
    Run(2);
    EXPECT_NEAR(CenterOf("Row1").y, start.y, 0.01);
}

TEST_F(ControlsTest, TheWheelStopsAtTheEndAndAListThatFitsLeavesPressesAlone) {
    ShowList(12);
    VirtualInput::MoveMouse({640, 360});
    // Far more than the list is long, so it must stop with the lower edges of content and view
    // together.
    VirtualInput::TurnWheel({0, -50});
    Step(2);
    EXPECT_NEAR(Get("Content")->WorldRect().y, Get("View")->WorldRect().y, 0.01);

    // Leaves Row0 and Row1, which fit into the view. The scrollbar handle goes, and the press
    // stays with the button even when the finger wanders 25 units.
    for (int i = 2; i < 12; ++i) Destroy(FindObject(fmt::format("Row{}", i)));
    Run(2);
    EXPECT_FALSE(FindObject("Scrollbar/Handle"));
    Press(CenterOf("Row1"));
    Move(CenterOf("Row1") + Vec2(0, 25));
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TypingEditsWholeLettersAndGivesTheKeysBack) {
    Show(R"({ "template": "ui/text_input", "components": { "TextInput": { "maxLength": 6 } } })");
    const auto input = Get<TextInput>("Input");
    std::string submitted;
    input->OnSubmit().AddListener([&](const std::string& text) { submitted = text; });

    Tap("Input");
    // Eight letters, of which six fit: "<b>é語x". Left puts the cursor before "x", and Backspace
    // removes all three bytes of "語", which leaves "<b>éx".
    VirtualInput::Type("<b>é語xyz");
    Step();
    Key(EKey::Left);
    Key(EKey::Backspace);
    Key(EKey::Return);
    EXPECT_EQ(submitted, "<b>éx");
    // Typed tags are shown as they are and not read as markup.
    EXPECT_EQ(Get<Label>("View/Label")->ShownText(), "<b>éx");

    Tap("Input");
    VirtualInput::SetKey(EKey::D, true);
    Step();
    // While the field has the focus, D is a letter and does not steer.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // Hiding the field has to release the keys as well. D is still held, so the axis answers again
    // on the next frame.
    FindObject("Input")->SetActive(false);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenChoosesAndClosesOnAPressOutside) {
    Show(R"({ "template": "ui/dropdown", "rect": { "anchor": "bottom" },
              "components": { "Dropdown": { "options": ["One", "Two", "Three"] } } })");
    const auto dropdown = Get<Dropdown>("Dropdown");
    std::vector<int> heard;
    dropdown->OnValueChanged().AddListener([&](int index) { heard.push_back(index); });

    Tap("Dropdown");
    // The dropdown sits at the bottom edge, where a list opening downwards would leave the screen.
    EXPECT_GE(Get("Popup/List")->WorldRect().y, 56);
    Settle();
    // Items count from 0, so Item2 is "Three".
    Tap("Item2");
    EXPECT_EQ(Get<Label>("Dropdown/Label")->Text(), "Three");
    Tap("Dropdown");
    Settle();
    // Closes the list without a choice, so nothing is added to what was heard.
    Tap(Vec2(10, 700));
    EXPECT_FALSE(FindObject("Popup"));
    // Limited to 0, the first option, and reported because the value was 2.
    dropdown->SetValue(-1);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

// A popup with a focus of its own inside a screen's answers the keys alone: Escape closes it and leaves the screen.
TEST_F(ControlsTest, AGroupAtNoughtFadesOutAllBelowItAndNothingAbove) {
    struct Case {
        float outer, inner;
        bool innerIsFaded;
    };
    // Only an alpha of exactly 0 counts: 0.5 over 0.01 is hardly visible but not faded out. A
    // faded Inner leaves Middle above it alone, while a faded outer group takes both.
    for (const Case& c : {Case{1, 1, false}, Case{0, 1, true}, Case{1, 0, true}, Case{0.5f, 0.01f, false}}) {
        // The doubled braces are for fmt, which prints each pair as one.
        const auto outer = Build(fmt::format(R"({{ "components": {{ "CanvasGroup": {{ "alpha": {} }} }}, "children": [
            {{ "name": "Middle", "children": [{{ "name": "Inner", "components": {{ "CanvasGroup": {{ "alpha": {} }} }} }}] }}] }})",
                                             c.outer, c.inner));
        EXPECT_EQ(CanvasGroup::IsFadedOut(*outer->Find("Middle/Inner")), c.innerIsFaded) << c.outer << ", " << c.inner;
        EXPECT_EQ(CanvasGroup::IsFadedOut(*outer->Find("Middle")), c.outer == 0) << c.outer << ", " << c.inner;
    }
}

TEST_F(ControlsTest, KeysGoToAPopupWithItsOwnFocusAndNotToTheScreenBehindIt) {
    Show(R"({ "name": "Page", "rect": {}, "children": [
        { "name": "Back", "template": "ui/button", "rect": { "at": [-300, 0] } },
        { "name": "Popup", "rect": {}, "components": { "Image": { "color": "#00000080" } }, "children": [
          { "name": "Close", "template": "ui/button" },
          { "template": "ui/focus", "components": { "KeyFocus": { "cancel": "../Close" } } }] },
        { "template": "ui/focus", "components": { "KeyFocus": { "cancel": "../Back" } } }] })");
    int backs = 0, closes = 0;
    Get<Button>("Back")->OnClick().AddListener([&] { ++backs; });
    Get<Button>("Close")->OnClick().AddListener([&] {
        ++closes;
        // Hiding the popup hands the keys back to the page, so the second Escape reaches Back.
        FindObject("Popup")->SetActive(false);
    });
    Run(0.5f);
    Key(EKey::Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(backs, 0);
    Run(0.5f);
    Key(EKey::Escape);
    EXPECT_EQ(backs, 1);
}

// The arrows go to the nearest control that way as the eye sees it: straight up the column before one that is nearer
// but off to the side, and along a row to its neighbour rather than to a nearer one a row below.
TEST_F(ControlsTest, TheArrowsMoveTheMarkStraightAheadFirst) {
    // From Low, Aside's centre is about 264 away and High's 270, yet Up must choose High, which
    // lies straight above. From High, Low sticks out a little further to the left, but Left must
    // go along the row to Far.
    Show(R"({ "rect": {}, "children": [
        { "name": "Low", "template": "ui/button", "rect": { "size": [200, 200], "at": [0, -150] } },
        { "name": "High", "template": "ui/button", "rect": { "size": [160, 160], "at": [0, 120] } },
        { "name": "Aside", "template": "ui/button", "rect": { "size": [200, 200], "at": [230, -20] } },
        { "name": "Far", "template": "ui/button", "rect": { "size": [120, 120], "at": [-560, 130] } },
        { "template": "ui/focus", "components": { "KeyFocus": { "first": "../Low" } } }] })");
    std::string pressed;
    for (const char* name : {"Low", "High", "Aside", "Far"})
        Get<Button>(name)->OnClick().AddListener([&pressed, name] { pressed = name; });
    Run(0.5f);
    // Moves the mark with one short press of the arrow, then presses Return to learn which button
    // has it, as that button's listener writes its name. The mark stays there, so each call starts
    // where the last one ended.
    const auto pressAfter = [&](EKey arrow) {
        VirtualInput::SetKey(arrow, true);
        Run(0.1f);
        VirtualInput::SetKey(arrow, false);
        Run(0.2f);
        Key(EKey::Return);
        return pressed;
    };
    EXPECT_EQ(pressAfter(EKey::Up), "High");
    EXPECT_EQ(pressAfter(EKey::Left), "Far");
    EXPECT_EQ(pressAfter(EKey::Right), "High");
    EXPECT_EQ(pressAfter(EKey::Right), "Aside");
}

// A row claimed by keys goes away: the mark comes to what lies nearest its place, not back to the top of the screen,
// where a second Return would leave it.
TEST_F(ControlsTest, WhenTheMarkedControlGoesTheMarkStaysWhereThePlayerHadIt) {
    Show(R"({ "rect": {}, "children": [
        { "name": "Back", "template": "ui/button", "rect": { "at": [-400, 250] } },
        { "name": "Row1", "template": "ui/button", "rect": { "at": [0, 100] } },
        { "name": "Row2", "template": "ui/button", "rect": { "at": [0, 0] } },
        { "name": "Row3", "template": "ui/button", "rect": { "at": [0, -90] } },
        { "template": "ui/focus", "components": { "KeyFocus": { "first": "../Back" } } }] })");
    std::string pressed;
    for (const char* name : {"Back", "Row1", "Row2", "Row3"})
        Get<Button>(name)->OnClick().AddListener([&pressed, name] { pressed = name; });
    Run(0.5f);
    // Two steps down lead from Back over Row1 to Row2.
    for (int step = 0; step < 2; ++step) {
        VirtualInput::SetKey(EKey::Down, true);
        Run(0.1f);
        VirtualInput::SetKey(EKey::Down, false);
        Run(0.1f);
    }
    Key(EKey::Return);
    // The rest makes sense only if the mark really is on Row2.
    ASSERT_EQ(pressed, "Row2");
    // Row3 lies 90 away and Row1 100, so the mark must go to Row3.
    FindObject("Row2")->SetActive(false);
    Run(0.5f);
    Key(EKey::Return);
    EXPECT_EQ(pressed, "Row3");
}

// A button that acts on a long press is held down by keys as long as "Submit" is.
TEST_F(ControlsTest, HoldingSubmitHoldsTheMarkedButtonDown) {
    Show(R"({ "rect": {}, "children": [
        { "name": "Hold", "template": "ui/button" },
        { "template": "ui/focus", "components": { "KeyFocus": { "first": "../Hold" } } }] })");
    Run(0.5f);
    VirtualInput::SetKey(EKey::Return, true);
    // The key stays down over many frames, and the button must stay drawn smaller as it would
    // under a finger.
    Run(0.4f);
    EXPECT_LT(Get<Button>("Hold")->DrawnScale(), 0.97f);
    VirtualInput::SetKey(EKey::Return, false);
    Run(0.5f);
    EXPECT_NEAR(Get<Button>("Hold")->DrawnScale(), 1, 0.01f);
}

// Fire and "Submit" share Space: a key held through the moment a popup shows, a finger that was already down on the
// fire button under it, or a tap in a burst of firing presses nothing in it. Only a press that begins after it shows,
// once the key has been let go for a moment, does.
TEST_F(ControlsTest, APopupTakesOnlyAPressThatBeganAfterItShowedAndOutsideABurstOfFire) {
    Show(R"({ "rect": {}, "children": [
        { "name": "Fire", "template": "ui/button" },
        { "name": "Popup", "rect": {}, "active": false, "components": { "Image": { "color": "#00000080" } }, "children": [
          { "name": "Revive", "template": "ui/button" },
          { "template": "ui/focus", "components": { "KeyFocus": { "first": "../Revive" } } }] }] })");
    Get<Button>("Revive")->OnClick().AddListener([this] { ++clicks; });
    // Finger and key both go down before the popup shows, so neither may press Revive, however
    // long they are held.
    Press(CenterOf("Fire"));
    VirtualInput::SetKey(EKey::Space, true);
    Step();

    // The popup starts inactive, and a plain search would pass over it.
    FindObject("Popup", Search::IncludeInactive)->SetActive(true);
    Run(2);
    Lift();
    EXPECT_EQ(clicks, 0) << "the finger that fired";
    // Let go of fire, and go on tapping it as a fight asks.
    for (int tap = 0; tap < 8; ++tap) {
        // The first release ends the long hold. After it the key is up for only 0.12 s at a time,
        // too short for the popup to count the next tap as a fresh press.
        VirtualInput::SetKey(EKey::Space, false);
        Run(0.12f);
        VirtualInput::SetKey(EKey::Space, true);
        Run(0.12f);
    }
    VirtualInput::SetKey(EKey::Space, false);
    // Half a second without the key ends the burst, so the press below counts.
    Run(0.5f);
    EXPECT_EQ(clicks, 0) << "held, then tapped in a burst";

    Key(EKey::Space);
    EXPECT_EQ(clicks, 1);
}
