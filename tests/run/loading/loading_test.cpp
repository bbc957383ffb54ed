/*
 * Steps the game through scene changes under the loading cover and measures them in unscaled
 * seconds. The fixture writes the scenes as assets, a test starts a route on the cover, and the
 * waiting helpers run frames until a condition holds and return the time that took. One wait
 * begins where the one before ended, so the time until loading is done, taken after the time until
 * a scene, covers just what remains.
 */
#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "progress/services/blocker_service.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/loading_manager.h"
#include "support/game_test.h"

namespace {

constexpr const char* Jingle = "event:/Videos/Velmars Jingle";

constexpr float JingleWait = 1;

// The real cover, a loading scene that holds the jingle's scenes back for a second, and bare scenes to go to.
class Loading : public GameTest {
protected:
    Loading() {
        for (const std::string scene : {"MainMenu", "Gameplay", "Intro", "Credits"}) {
            WriteAsset("scenes/" + scene + ".json", R"({"objects": [{"name": "Bare"}]})");
        }
        // Doubled braces are how fmt writes a literal brace; the single pair takes JingleWait.
        WriteAsset("scenes/LoadingScene.json", fmt::format(R"({{"objects": [
            {{ "name": "Loading", "components": {{ "LoadingManager": {{ "Camera": "/LoadingCamera",
                                                                       "_jingleWaitingTime": {} }} }} }},
            {{ "name": "LoadingCamera", "components": {{ "Camera": {{}} }} }}]}})",
                                                           JingleWait));
    }

    static GlobalLoadingManager& Cover() { return *GlobalLoadingManager::Instance(); }
    static bool IsCovered() { return static_cast<bool>(FindObject("Cover/Content")); }

    // Reads the unscaled clock, so it still measures when a test has set the time scale to 0. A
    // condition that does not come true fails the test but still returns the time spent.
    float SecondsUntil(const Callback<bool()>& condition) {
        const float start = Time::UnscaledNow();
        EXPECT_TRUE(RunUntil(condition));
        return Time::UnscaledNow() - start;
    }
    float SecondsUntilScene(std::string name) {
        return SecondsUntil([name] { return Scenes::ActiveName() == name; });
    }
    float SecondsUntilDone() {
        return SecondsUntil([] { return !Cover().IsLoading(); });
    }
};

TEST_F(Loading, ARouteCoversLoadsAndUncoversAndDropsAnyOtherMeanwhile) {
    Cover().GoToCredits(true);
    // Asked for while the first route is running, so it is dropped: the scene that comes is
    // Credits.
    Cover().GoToIntro();
    EXPECT_TRUE(IsCovered());
    EXPECT_NEAR(SecondsUntilScene("Credits"), 0.85f, 0.1f);
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    EXPECT_FALSE(FindComponent<LoadingManager>());

    EXPECT_NEAR(SecondsUntilDone(), 1.5f, 0.06f);
    EXPECT_FALSE(IsCovered());
    EXPECT_FALSE(BlockerService::Instance()->IsBlocking());
    EXPECT_EQ(Scenes::ActiveName(), "Credits");
    EXPECT_TRUE(Cover().GoToMenuFromCredits());
}

// The star closes on a square-root curve in 0.75 s of real time and opens the same way, and the cover's content shows
// only while it is shut, so that nothing of the screen behind shows through.
TEST_F(Loading, TheStarTakesItsTimeAndTheContentShowsOnlyBehindIt) {
    // Half speed would double the times below if the star followed game time.
    Time::SetScale(0.5f);
    Cover().GoToCredits(true);
    const Ref<SceneObject> in = FindObject("Cover")->Find("MaskIn");
    const Ref<SceneObject> out = FindObject("Cover")->Find("MaskOut");
    const Ref<CanvasGroup> content = FindObject("Cover/Content")->GetComponent<CanvasGroup>();
    const float start = Time::UnscaledNow();
    float halfway = 0;
    float closed = 0;
    float opened = 0;
    while (Cover().IsLoading() && Time::UnscaledNow() - start < 5) {
        const float scale = (in->IsActive() ? in : out)->LocalScale().x;
        const float at = Time::UnscaledNow() - start;
        // Comparing with 0 keeps the first frame at which the mark is reached.
        if (in->IsActive() && scale <= 8 && halfway == 0) halfway = at;
        if (in->IsActive() && scale < 0.01f && closed == 0) closed = at;
        if (out->IsActive() && scale > 0 && opened == 0) opened = at;
        if (scale > 0) {
            ASSERT_EQ(content->Alpha(), 0) << "at " << at << " s";
        }
        Step();
    }
    constexpr float Frame = 1.f / 60;
    // On a square-root curve half the way is done after a quarter of the time, as sqrt(0.25) =
    // 0.5; so scale 8 is due at 0.1875 s.
    EXPECT_NEAR(halfway, 0.75f / 4, Frame);
    EXPECT_NEAR(closed, 0.75f, Frame);
    // Two frames of tolerance, as the start and the end of the opening are both seen a frame at a
    // time.
    EXPECT_NEAR(Time::UnscaledNow() - start - opened, 0.75f, 2 * Frame);
}

TEST_F(Loading, TheCoverOpensWhileTheGameIsPaused) {
    Time::SetScale(0);
    Cover().GoToCredits(false);
    SecondsUntilScene("Credits");
    EXPECT_NEAR(SecondsUntilDone(), 1.25f, 0.06f);
}

TEST_F(Loading, TheMenuWaitsForTheJingleUnlessThePlayerComesFromARun) {
    Cover().GoToGameplay(GlobalStatsManager::AllStages().at(0));
    SecondsUntilDone();
    Cover().GoToMenu();
    const float fromRun = SecondsUntilScene("LoadingScene") + SecondsUntilDone();
    EXPECT_EQ(Audio::PlayingCount(Jingle), 0);

    // This time the way starts in the menu and not in a run, so the jingle plays.
    Cover().GoToMenu();
    float withJingle = SecondsUntilScene("LoadingScene");
    EXPECT_EQ(Audio::PlayingCount(Jingle), 1);
    withJingle += SecondsUntilDone();
    // The route's other steps are in both times and cancel out, which leaves the jingle's 1 s.
    EXPECT_NEAR(withJingle - fromRun, JingleWait, 2 * FrameTime);
}

TEST_F(Loading, TheJinglesWaitEndsWhileTheGameIsPaused) {
    Time::SetScale(0);
    Cover().GoToMenu();
    EXPECT_LT(SecondsUntilScene("MainMenu"), 5) << "a stopped clock must not hold the menu back for ever";
    SecondsUntilDone();
}

TEST_F(Loading, TheFirstIntroComesWithTheJingleAndWithoutTheCover) {
    Cover().GoToIntro();
    Run(0.5f);
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    EXPECT_EQ(Audio::PlayingCount(Jingle), 1);
    SecondsUntilScene("Intro");
    // There is no cover to open, so loading is over as soon as the scene is there.
    EXPECT_FALSE(Cover().IsLoading());
}

}  // namespace
