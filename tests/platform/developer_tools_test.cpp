// The small developer tools: the flowchart tester and the rate-us button.
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/scene/scenes.h"
#include "platform/developer/flowchart_tester.h"
#include "platform/developer/rate_us_behaviour.h"
#include "progress/services/blocker_service.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/tutorials/tutorial_controller.h"
#include "shell/tutorials/tutorial_screen.h"
#include "support/game_test.h"

namespace {

class FlowchartTesterTest : public GameTest {
protected:
    // The template is written in the constructor so that it exists when the test builds a tester
    // whose _prefab names it. The chart starts inactive, and its last block calls
    // RaiseCutsceneEnd, which is how the tester learns that the story is over.
    FlowchartTesterTest() {
        // A story of one pause that ends by saying so.
        WriteAsset("templates/test_story.json", R"({ "name": "Story", "children": [{ "name": "Chart", "active": false,
            "components": { "CutsceneFlowchart": { "blocks": { "Start": [
              { "type": "Pause", "seconds": 1 },
              { "type": "Call", "call": "CutsceneFlowchart.RaiseCutsceneEnd" }] } } } }] })");
    }
};

TEST_F(FlowchartTesterTest, TheStoryPlaysAgainHalfASecondAfterItEndsWithTheInputHeld) {
    const auto tester = Build(R"({ "components": { "FlowchartTester": { "_prefab": "@test_story" } } })")
                            ->GetComponent<FlowchartTester>();
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    ASSERT_TRUE(tester->HasStarted());
    const auto first = tester->Flowchart();
    EXPECT_TRUE(first->HasExecutingBlocks());
    // The pause ends at 1 second and the restart comes half a second later, at 1.5. At 1.2 the
    // test is between the two, and the next half second takes it to 1.7.
    Run(1.2f);
    EXPECT_FALSE(tester->HasStarted());
    Run(0.5f);
    EXPECT_TRUE(tester->HasStarted());
    // The replay runs on a new flowchart object instead of rewinding the first.
    EXPECT_NE(tester->Flowchart(), first);
    EXPECT_TRUE(tester->Flowchart()->HasExecutingBlocks());

    // Switching the tester off has to give the input back, or the block would outlast the story.
    tester->Owner().SetActive(false);
    EXPECT_FALSE(BlockerService::Instance()->IsBlocking());
}

class RateUs : public GameTest {
protected:
    RateUs() {
        WriteAsset("data/Collections/Global Configuration.json",
                   R"({ "type": "GlobalConfiguration", "_rateUsAddress": "https://velmars.example.org/rate" })");
    }
};

TEST_F(RateUs, TheConfirmButtonClosesThePopupAndOpensTheConfiguredPage) {
    std::vector<std::string> lines;
    // The listener has a name because the same object is needed again to remove it. It writes to a
    // local vector, so it must be gone before that vector is.
    const Log::Listener listen = [&](LogLevel, const std::string& text) { lines.push_back(text); };
    Log::AddListener(listen);
    TutorialController::Instance().PlayTutorial(ETutorialKey::rateUs, false, true);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<RateUsBehaviour>()); }, 1));
    Step();
    const auto popup = FindComponent<TutorialScreen>();
    ASSERT_TRUE(popup);
    popup->Owner().Find("Window/Ok")->GetComponent<Button>()->Press();
    Step();
    // Opening a page leaves its address in the log, so the test looks there for the configured
    // one.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("https://velmars.example.org/rate") != std::string::npos;
    }));
    EXPECT_FALSE(FindComponent<TutorialScreen>());
    EXPECT_FALSE(TutorialController::Instance().IsInTutorial());
    Log::RemoveListener(listen);
}

}  // namespace
