#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "progress/services/blocker_service.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/loading_manager.h"
#include "support/game_test.h"

namespace {

constexpr const char* Jingle = "event:/Videos/Velmars Jingle";

// The real cover and loading scene, with bare scenes to go to.
class Loading : public GameTest {
protected:
    Loading() {
        for (const std::string scene : {"MainMenu", "Gameplay", "Intro", "Credits"}) {
            WriteAsset("scenes/" + scene + ".json", R"({"objects": [{"name": "Bare"}]})");
        }
    }

    static GlobalLoadingManager& Cover() { return *GlobalLoadingManager::Instance(); }
    static bool IsCovered() { return static_cast<bool>(FindObject("Cover/Content")); }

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
    EXPECT_LT(SecondsUntilScene("MainMenu"), 1);
    EXPECT_EQ(Audio::PlayingCount(Jingle), 0);
    SecondsUntilDone();

    Cover().GoToMenu();
    Run(1);
    EXPECT_EQ(Audio::PlayingCount(Jingle), 1);
    EXPECT_GT(SecondsUntilScene("MainMenu"), 1);
}

TEST_F(Loading, TheFirstIntroComesWithTheJingleAndWithoutTheCover) {
    Cover().GoToIntro();
    Run(0.5f);
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(BlockerService::Instance()->IsBlocking());
    EXPECT_EQ(Audio::PlayingCount(Jingle), 1);
    SecondsUntilScene("Intro");
    EXPECT_FALSE(Cover().IsLoading());
}

}  // namespace
