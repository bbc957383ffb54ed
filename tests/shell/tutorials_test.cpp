/*
 * Tests when tutorial popups appear, in what order, and what they hold while they are up. Requests
 * go to the one TutorialController, which keeps a queue and a list of seen keys in the save; the
 * helpers read the result back from the popups on screen. In the menu, what is due shows as a
 * batch of pages, while in a run a popup can also hold the player and stop the clock. Showing and
 * closing take effect over frames, so the tests step the game between a request, a close and the
 * check that follows.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "drive/screen_reader.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/input/keyboard_layout.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "meta/map/level_screen_controller.h"
#include "meta/quests/quest_button.h"
#include "progress/save/character_save_list.h"
#include "progress/save/save_records.h"
#include "run/messages.h"
#include "shell/tutorials/new_tutorial_unlock_manager.h"
#include "shell/tutorials/tutorial_controller.h"
#include "shell/tutorials/tutorial_screen.h"
#include "shell/tutorials/tutorial_trigger.h"
#include "utils/localization/rosetta_stone.h"
#include "support/menu_test.h"
#include "support/run_test.h"

namespace {

// Not kept in a variable but asked for anew, so the tests work on whatever instance is current.
TutorialController& Controller() { return TutorialController::Instance(); }

std::vector<Ref<TutorialScreen>> Shown() { return FindComponents<TutorialScreen>(); }

// Reads the last popup in the list and gives an empty string when there is none, so it can be
// compared without checking first.
std::string ShownText() {
    const auto shown = Shown();
    if (shown.empty()) return "";
    return shown.back()->Owner().Find("Window/Text")->GetComponent<Label>()->ShownText();
}

// A count and not a yes or no: a key that is shown again is recorded again, and some tests expect
// 2.
long Seen(ETutorialKey key) { return std::ranges::count(*GlobalStatsManager::GetPlayerSave().Tutorials().Keys, EnumName(key)); }

class Tutorials : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The save has to be in place before the launch, as the hub comes up from it. The listener
        // follows after it, so _ends counts from the finished hub on.
        PutSaveInHome(FirstStageWon(), false);
        LaunchToHub();
        Controller().OnEndTutorial.AddListener(Bind([this] { ++_ends; }));
    }
    void CloseShown() {
        // There must be a popup, since back() on an empty list is undefined. The step after the
        // close lets the next page come up or the batch end.
        Shown().back()->Close();
        Step();
    }

    int _ends = 0;
};

}  // namespace

// What opens at once is one popup, never several in a row: a page for each, counted, each in the place of the last.
TEST_F(Tutorials, InTheMenuABatchIsOnePopupWithAPageForEachAndEndsOnceAfterTheLast) {
    // Asked for in the order in which the pages are expected below; in one batch, on the hub, that
    // order is kept.
    for (const ETutorialKey key : {ETutorialKey::areaUnlocked3, ETutorialKey::patrols, ETutorialKey::areaUnlocked2})
        Controller().PlayTutorial(key);
    EXPECT_TRUE(Controller().IsInTutorial());
    EXPECT_TRUE(Shown().empty()) << "the first waits a frame for the scene";
    Step();
    int page = 0;
    for (const std::string text : {"Old Ember is open!", "Patrols are open!", "Shiver is open!"}) {
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_TRUE(ShownText().starts_with(text)) << ShownText();
        const auto count = Shown().back()->Owner().Find("Window/Page");
        EXPECT_TRUE(count->IsActive());
        // The count goes up before it is used, so the labels read 1/3, 2/3 and 3/3.
        EXPECT_EQ(count->GetComponent<Label>()->Text(), std::to_string(++page) + "/3");
        // Still 0 while the third page is open: the end belongs to the batch, not to its pages.
        EXPECT_EQ(_ends, 0);
        CloseShown();
    }
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(_ends, 1);
    EXPECT_FALSE(Controller().IsInTutorial());
    EXPECT_EQ(Seen(ETutorialKey::areaUnlocked3) + Seen(ETutorialKey::patrols) + Seen(ETutorialKey::areaUnlocked2), 3);
    // One alone has no count.
    Controller().PlayTutorial(ETutorialKey::hard_mode);
    // After a batch the next popup does not come in the next frame; the hub is left alone for a
    // moment first.
    Run(0.6f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(Shown().back()->Owner().Find("Window/Page")->IsActive());
}

// A run's popup that comes up in the menu, its run gone before its turn, stops no clock there.
TEST_F(Tutorials, OutsideARunAPopupThatWouldPauseStopsNothing) {
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3, true);
    // Counts frames, so the wait does not lean on the clock that is being tested. It gives up
    // after 240.
    for (int frame = 0; frame < 240 && Shown().empty(); ++frame) Step();
    ASSERT_FALSE(Shown().empty());
    // A pausing popup stops the clock only when it has popped in, so the scale is read well after
    // it appeared.
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorials, ASeenOrQueuedKeyIsIgnoredButARepeatShowsAndRecordsAgain) {
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    Controller().PlayTutorial(ETutorialKey::none);
    // Three requests, one entry: the second is already queued and none asks for nothing.
    EXPECT_EQ(Controller().Queue().size(), 1u);
    Step();
    CloseShown();
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    EXPECT_TRUE(Controller().Queue().empty());

    // The last argument asks for a repeat, which gets past the list of seen keys. The one before
    // it, false, leaves the clock running.
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3, false, true);
    Step();
    EXPECT_EQ(Shown().size(), 1u);
    CloseShown();
    EXPECT_EQ(Seen(ETutorialKey::areaUnlocked3), 2) << "recorded each time it is shown";
}

// Neither leaves an entry that nothing will close, which would hold back every later tutorial.
TEST_F(Tutorials, AKeyWithoutAPopupOrAPopupGoneWithItsSceneIsPassedOver) {
    Controller().PlayTutorial(ETutorialKey::endOfDemo);
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    Controller().PlayTutorial(ETutorialKey::patrols);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Old Ember is open!"));
    // A key that has no popup is not recorded as seen either.
    EXPECT_EQ(Seen(ETutorialKey::endOfDemo), 0);

    // Goes without Close, as it would with its scene, so the controller has to notice the loss by
    // itself and move on to patrols.
    Destroy(Shown().front()->Owner());
    Step(2);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Patrols are open!"));
    CloseShown();
    EXPECT_TRUE(Controller().Queue().empty());
    EXPECT_FALSE(Controller().IsInTutorial());

    // A fresh request must still get through, which it would not if a dead entry were left in
    // front of it.
    Controller().PlayTutorial(ETutorialKey::areaUnlocked2);
    Step();
    EXPECT_EQ(Shown().size(), 1u);
}

// Input reads keys by where they lie, so the tutorials name what the keyboard in use prints there, whatever the language.
TEST_F(Tutorials, TheControlsAreNamedAndDrawnAsTheKeyboardInUsePrintsThem) {
    // One keyboard and language with the words and keycaps expected. The layout is a function and
    // not an object, because each case hands a new one over. Azerty prints Z and Q where Qwerty
    // has W and A, so WASD becomes ZQSD and Q becomes A, while S, D and L stay.
    struct Case {
        std::unique_ptr<KeyboardLayout> (*layout)();
        const char* culture;
        const char* walk;
        const char* swap;
        std::vector<std::string> walkKeys, swapKeys;
    };
    const Case cases[] = {
        {FixedKeyboardLayout::Qwerty, "en-us", "or use WASD or", "or Q or L,", {"W", "A", "S", "D"}, {"Q", "L"}},
        {FixedKeyboardLayout::Azerty, "en-us", "or use ZQSD or", "or A or L,", {"Z", "Q", "S", "D"}, {"A", "L"}},
        {FixedKeyboardLayout::Qwerty, "fr-fr", "utilisez WASD ou", "ou Q ou L,", {"W", "A", "S", "D"}, {"Q", "L"}},
        {FixedKeyboardLayout::Azerty, "fr-fr", "utilisez ZQSD ou", "ou A ou L,", {"Z", "Q", "S", "D"}, {"A", "L"}},
    };
    // Collects the letters drawn in the picture, which must agree with the text next to them.
    const auto keycaps = [] {
        std::vector<std::string> letters;
        for (const auto& label : Shown().back()->Owner().Find("Window/Picture")->GetComponentsInChildren<Label>()) letters.push_back(label->Text());
        return letters;
    };
    for (const Case& test : cases) {
        KeyboardLayouts::StandIn(test.layout());
        RosettaStone::LoadCulture(test.culture);
        for (const auto& [key, text, keys] : {std::tuple(ETutorialKey::basicControls, test.walk, test.walkKeys),
                                              std::tuple(ETutorialKey::weaponSwitch, test.swap, test.swapKeys)}) {
            // Asked for as a repeat, since both keys are already seen from the second case on.
            Controller().PlayTutorial(key, false, true);
            Step();
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_THAT(ShownText(), testing::HasSubstr(text)) << test.culture;
            EXPECT_EQ(keycaps(), keys) << test.culture << " " << EnumName(key);
            CloseShown();
        }
    }
    // Puts an end to the forced layout, so that later tests do not run with the last case's keys.
    KeyboardLayouts::StandIn(nullptr);
}

TEST_F(Tutorials, ClosingTheCodexArrowOpensTheCodex) {
    Controller().PlayTutorial(ETutorialKey::gundexArrow);
    Step();
    EXPECT_FALSE(IsShown("Menu/Gundex"));
    CloseShown();
    EXPECT_TRUE(IsShown("Menu/Gundex"));
}

// Escape, or the cross, is "not now": the popup goes and the hub stays.
TEST_F(Tutorials, EscapeOnTheCodexArrowOnlyPutsItAway) {
    Controller().PlayTutorial(ETutorialKey::gundexArrow);
    // Waits before the key, as a popup need not react in its first moment. The end is still
    // counted: putting it away finishes the tutorial without opening the codex.
    Play("wait 1\nkey Escape\nwait 0.5");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(IsShown("Menu/Gundex"));
    EXPECT_EQ(_ends, 1);
}

// A new area's popup over the codex would speak of a map that is not there.
TEST_F(Tutorials, OneThatExplainsTheHubWaitsForItWhileTheCodexsOwnPasses) {
    Controller().PlayTutorial(ETutorialKey::gundexArrow);
    Step();
    // Queued ahead of gundex2 but shown after it: the order of requests gives way to the screen
    // that is open.
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    Controller().PlayTutorial(ETutorialKey::gundex2);
    CloseShown();
    ASSERT_TRUE(IsShown("Menu/Gundex"));
    Run(0.6f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Crafted weapons grow")) << ShownText();
    CloseShown();
    Run(2);
    EXPECT_TRUE(Shown().empty()) << "the area's waits for the hub";
    // An entry that waits for another screen is not due, so it must not hold up whoever asks here.
    EXPECT_FALSE(Controller().ShowsOrIsDue());

    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::gundex, EMenuScreen::main});
    Step(2);
    EXPECT_TRUE(Shown().empty()) << "the hub shows alone a moment";
    Run(0.6f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Old Ember is open!"));
}

// What opens with a screen of its own is explained there when the player first opens it, not in the hub's batch.
TEST_F(Tutorials, TheMarketAndTheQuestsAreExplainedWhenTheyAreFirstOpened) {
    for (const ETutorialKey key : {ETutorialKey::shop, ETutorialKey::areaUnlocked3, ETutorialKey::dailyQuests})
        Controller().PlayTutorial(key);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Old Ember is open!")) << ShownText();
    EXPECT_FALSE(Shown().back()->Owner().Find("Window/Page")->IsActive()) << "alone on the hub, it has no count";
    CloseShown();
    Run(2);
    EXPECT_TRUE(Shown().empty());
    // Opened in the other order than requested, quests before market, so each popup must be picked
    // by its screen and not by its place in the queue.
    for (const auto& [screen, text] : {std::pair{EMenuScreen::dailyquests, "Quests are open."},
                                       std::pair{EMenuScreen::market, "The market is open!"}}) {
        RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, screen});
        Run(0.6f);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_TRUE(ShownText().starts_with(text)) << ShownText();
        CloseShown();
        RaiseMessage(MessageTypes::ChangeScreen{screen, EMenuScreen::main});
        // Long enough for anything still queued for the hub to show; a popup left over here would
        // upset the next turn.
        Run(2);
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Tutorials, TheFireButtonClosesAPopupOnceItHasShownAMoment) {
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    Step();
    Play("key Space");
    EXPECT_EQ(Shown().size(), 1u) << "a shot meant for the game does not close it";
    Play("wait 0.5\nkey Space\nwait 0.1");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Tutorials, ALockedAreaIsExplainedEachTimeItIsTapped) {
    for (int tap = 0; tap < 2; ++tap) {
        // Tapped twice, and the text comes both times although the key is recorded as seen after
        // the first.
        Play("tap System/Star\nwait 0.3");
        EXPECT_EQ(ShownText(), "Beat the last stage of Shiver to fly on to this place.");
        Play("wait 0.5\ntap Tutorial/Window/Ok\nwait 0.3");
    }
    EXPECT_EQ(Seen(ETutorialKey::areaLocked3), 2);
}

TEST_F(Tutorials, WhileTheRevealsPlayATutorialWaits) {
    // Unlocking a character gives the forced check something to reveal, which keeps the manager
    // busy.
    Save().GetCharacterSaveList().GetCharacter(ECharacter::Quillan)->UnlockNow();
    NewTutorialUnlockManager::ForceCheckForTutorials();
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    // More frames than a first popup needs to appear, so an empty screen shows that it is held
    // back.
    Step(3);
    EXPECT_TRUE(NewTutorialUnlockManager::Instance()->IsBusy());
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(RunUntil([] { return !NewTutorialUnlockManager::Instance()->IsBusy(); }));
    Step();
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(Tutorials, AQuestNoticeWaitsForTheTutorialsAndStepsAsideWhileOneShows) {
    // The notice in the scene serves as the pattern to copy. The copy gets "(Clone)" added to its
    // name, and that is what shown looks for.
    const auto notices = FindObject("MainQuests/Area/Notice")->GetComponent<QuestButton>();
    const auto shown = [] { return static_cast<bool>(ScreenReader::FindShown("Area/Notice(Clone)")); };
    Controller().PlayTutorial(ETutorialKey::areaUnlocked3);
    const Ref<QuestButton> notice = Instantiate(notices, notices->Owner().Parent());
    notice->SetQuest(GlobalStatsManager::AllMainQuests().front(), QuestType::Main, true);
    QuestButton::PlayNotice(notice);
    Run(1);
    EXPECT_FALSE(shown()) << "it would lie under the tutorial's dimming";
    CloseShown();
    Run(0.6f);
    EXPECT_TRUE(shown());

    Controller().PlayTutorial(ETutorialKey::patrols);
    Run(1);
    EXPECT_FALSE(shown());
    // Hidden is not finished: the notice keeps its turn while the tutorial lies over it.
    EXPECT_TRUE(QuestButton::IsNoticeShowing()) << "the next notice still waits for it";
    CloseShown();
    Run(2);
    EXPECT_TRUE(shown()) << "it stays its full time once back";
    // Together with the 2 before, 3.5 have passed since the tutorial closed. The notice is
    // destroyed by then, which makes the reference false.
    Run(1.5f);
    EXPECT_FALSE(notice);
}

namespace {

// Fixture for popups in a run, where they can hold the player.
class TutorialsInARun : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Empties the list of seen keys after the run's set-up, or the requests in these tests
        // could be ignored as already seen.
        Save().Tutorials().RemoveAll();
        Controller().OnEndTutorial.AddListener(Bind([this] { ++_ends; }));
    }
    static bool CanInteract() { return Player().Stats()->CanInteract.Free(); }

    int _ends = 0;
};

}  // namespace

TEST_F(TutorialsInARun, ALaterRequestOpensAtOnceAndEachCloseReleasesItsHold) {
    StartSections({"sections/planet/glade"});
    // The second argument asks for a popup that pauses the game.
    Controller().PlayTutorial(ETutorialKey::weaponSwitch, true);
    Controller().PlayTutorial(ETutorialKey::evasionControls, true);
    EXPECT_EQ(Shown().size(), 1u) << "the second opens at once, the first waits for the scene";
    Step();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_FALSE(CanInteract());
    EXPECT_FALSE(Player().CanMove.Free());
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0) << "a pausing popup stops the game once it has popped in";

    // Two popups mean two holds. Closing one must give back its own and no more, so the player is
    // free again only after the second close, when _ends is 2 as well.
    Shown().back()->Close();
    Step();
    EXPECT_EQ(_ends, 1);
    EXPECT_FALSE(CanInteract()) << "the other still holds";
    Shown().back()->Close();
    Step();
    EXPECT_EQ(_ends, 2);
    EXPECT_TRUE(CanInteract());
    EXPECT_TRUE(Player().CanMove.Free());
    EXPECT_EQ(Time::Scale(), 1);
}

// Each request waits its turn there, and the next one shows when the one before closes.
TEST_F(TutorialsInARun, InAPatrolTheyShowInTurnAndHoldNothing) {
    RunStarter::Patrol(0);
    AwaitRun();
    Controller().PlayTutorial(ETutorialKey::weaponSwitch);
    Controller().PlayTutorial(ETutorialKey::evasionControls);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    // Without a hold the patrol goes on under the popup. As none opens over another, there is one
    // on screen at a time.
    EXPECT_TRUE(CanInteract());
    Shown().back()->Close();
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Evade"));
    Shown().back()->Close();
    Step();
    EXPECT_TRUE(Controller().Queue().empty());
}

TEST_F(TutorialsInARun, TheFirstSectionTeachesWalkingAtTheStartButNotASecondTime) {
    StartSections({"sections/planet/landing"});
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(ShownText().starts_with("Walk"));
    Shown().back()->Close();
    // Marks the remaining lessons as seen without showing them, so the second start meets no new
    // one.
    for (const ETutorialKey key : {ETutorialKey::precisionShot, ETutorialKey::evasionControls, ETutorialKey::weaponSwitch})
        Controller().ConsumeTutorial(key);

    StartSections({"sections/planet/landing"});
    const auto triggers = FindComponents<TutorialTrigger>();
    EXPECT_EQ(triggers.size(), 2u) << "walking and firing; evading and swapping come in the next rooms";
    // The triggers are still in the section, but a seen one has no collider, so walking through
    // its place cannot set it off.
    for (const auto& trigger : triggers) EXPECT_FALSE(trigger->GetComponent<CircleCollider>()) << "a seen tutorial's circle catches nothing";
    Run(0.5f);
    EXPECT_TRUE(Shown().empty());
}

// A popup that goes with its run must not leave the next run paused.
TEST_F(TutorialsInARun, LeavingWhilePausedLeavesTheNextRunRunning) {
    StartSections({"sections/planet/landing"});
    // Lets the walking lesson pop in fully, as it stops the clock only then. It is left open on
    // purpose.
    Run(0.6f);
    ASSERT_EQ(Time::Scale(), 0);
    // The next stage opens on the room that teaches evading.
    Controller().ConsumeTutorial(ETutorialKey::evasionControls);
    StartStage(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Player().CanMove.Free());
    EXPECT_TRUE(CanInteract());
}
