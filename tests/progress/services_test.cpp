/*
 * Tests what the screens share: single-instance services, cached collections, popups, the blocker,
 * error reports, music and frame rate, then a few helpers that need no save. Service tests ask for
 * an instance, act on it directly or by pressing its buttons, and read the result from the scene,
 * the popup text or the audio state. Many of them are one sequence in which a step depends on what
 * earlier ones left open, held or playing, so lines can't be moved freely.
 */
#include "combat/damage/elements_table.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/market/reward_screen_manager.h"
#include "platform/developer/debug_info_manager.h"
#include "platform/error_handler.h"
#include "progress/audio/music_manager.h"
#include "progress/audio/sound.h"
#include "progress/economy/ingredient_value.h"
#include "progress/helpers/canvas_group_alpha_animator.h"
#include "progress/helpers/object_pool.h"
#include "progress/helpers/zephon_helpers.h"
#include "progress/hub/collections_cache.h"
#include "progress/progress_test.h"
#include "progress/quorins/quorin_data.h"
#include "progress/services/blocker_service.h"
#include "progress/services/input_popup_manager.h"
#include "progress/services/popup_manager.h"
#include "progress/services/services.h"
#include "progress/services/strings.h"
#include "run/loading/global_configuration.h"
#include "run/loading/global_loading_manager.h"
#include "shell/options/options_screen_manager.h"
#include "shell/ui/screen_utils.h"

namespace {

class SharedServices : public ProgressTest {
protected:
    // Steps after the load, so that the new scene and the removal of surplus copies have taken
    // effect before anything is checked.
    void LoadScene(const std::string& name) {
        Scenes::Load(name);
        Step(2);
    }
};

// An instance that already exists wins over a copy in a scene. One marked OnlyAtScene goes away
// with its scene, and the next call to Instance() supplies a new one.
TEST_F(SharedServices, ASingletonOutlivesScenesAndItsDuplicates) {
    WriteAsset("scenes/Twins.json", R"({ "objects": [{ "template": "BlockerService" },
        { "template": "InputPopupManager" }, { "template": "InputPopupManager" }] })");
    WriteAsset(
        "scenes/Own.json",
        R"({ "objects": [{ "template": "InputPopupManager", "components": { "InputPopupManager": { "OnlyAtScene": true } } }] })");
    // Must be asked for before the scene loads, so that the scene's copy is the duplicate.
    const auto blocker = BlockerService::Instance();
    LoadScene("Twins");
    EXPECT_THAT(FindComponents<BlockerService>(), ElementsAre(blocker));
    EXPECT_THAT(FindComponents<InputPopupManager>(), IsEmpty()) << "of two new copies, neither stays";

    LoadScene("Own");
    // This handle is kept across the scene change, so that the old object can be asked whether it
    // was destroyed.
    const auto sceneBound = InputPopupManager::Instance();
    LoadScene("KvxLauncher");
    EXPECT_TRUE(sceneBound.IsDestroyed());
    EXPECT_TRUE(InputPopupManager::Instance());
    EXPECT_EQ(BlockerService::Instance(), blocker);
}

TEST_F(SharedServices, TheSharedScreensAreMadeInTheirOrder) {
    Services::InitializeAllServices();
    const auto roots = Scenes::AllRoots();
    // Gives the position among the root objects. A service that isn't there gets the position past
    // the end, which equals the number of roots.
    const auto place = [&](const auto& service) { return std::ranges::find(roots, Ref<SceneObject>(service->Owner())) - roots.begin(); };
    const std::array places{place(PopupManager::Instance()), place(BlockerService::Instance()),
                            place(RewardScreenManager::Instance()), place(GlobalLoadingManager::Instance()),
                            place(DebugInfoManager::Instance()), place(OptionsScreenManager::Instance())};
    EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);
    // The positions are sorted, so if the last is inside the list, none of the services is
    // missing.
    EXPECT_LT(places.back(), static_cast<long>(roots.size()));
}

TEST_F(SharedServices, TheCachesShareOneCopyAndLoadItAgainOnceDestroyed) {
    const auto quorins = CollectionsCache::GetQuorinDataCollection();
    // Read now, because the collection is destroyed further down and the reloaded one is compared
    // with this number.
    const size_t count = quorins->Quorins().size();
    const auto table = ConfigurationsCache::GetElementsTable();
    EXPECT_EQ(CollectionsCache::GetQuorinDataCollection(), quorins);
    EXPECT_EQ(ConfigurationsCache::GetElementsTable(), table);
    // The cache and a direct load give the same object, so destroying it affects both.
    EXPECT_EQ(Resources::Load<QuorinDataCollection>("Collections/[Collection] Quorins"), quorins);

    Destroy(quorins);
    // Lets the destruction take effect before the cache is asked again.
    Step();
    const auto reloaded = CollectionsCache::GetQuorinDataCollection();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, quorins);
    EXPECT_EQ(reloaded->Quorins().size(), count);
    // Losing one cached asset must not disturb the others.
    EXPECT_EQ(ConfigurationsCache::GetElementsTable(), table);
}

// The second question replaces the first one, whose callback never runs, so "stale" is missing
// from the answers. The blocker stays up throughout, and the driver's taps still have to reach the
// buttons.
TEST_F(SharedServices, ThePopupAnswersTheLastAskerEvenOverTheBlocker) {
    LoadScene("KvxLauncher");
    Driver driver(App());
    std::string answers;
    // A single button sits in the middle at x = 0; with a Cancel button beside it, Ok moves to the
    // right.
    const auto okX = [] { return RectTransform::Of(*FindObject("Window/Ok"))->AnchoredPosition().x; };
    BlockerService::Instance()->ShowBlocker("Cloud", false);
    PopupManager::Instance()->Show(Strings::ERROR_TITLE, Strings::NOT_ENOUGH_SOFT, "", "", true,
                                   [&] { answers += "stale "; });
    // The labels were passed as empty strings, and the default text appears.
    EXPECT_EQ(PopupText("Ok/Label"), "OK");
    EXPECT_EQ(okX(), 0);
    EXPECT_FALSE(FindObject("Window/Cancel"));

    // Has both a plain title and a key; the key wins, so the banner reads "Free" and not "raw".
    const PopupContent question{.title = "raw",
                                .titleKey = Strings::FREE,
                                .description = "Sure?",
                                .isSingleButton = false,
                                .onOk = [&] { answers += "ok "; },
                                .onCancel = [&] { answers += "cancel "; }};
    for (const std::string button : {"Cancel", "Ok"}) {
        PopupManager::Instance()->ShowComplex(question);
        EXPECT_EQ(PopupText("Banner/Title"), "Free");
        EXPECT_GT(okX(), 0);
        // Waits before the tap to let the popup appear, and after it to let it close.
        driver.RunScript("wait 0.5\ntap Window/" + button + "\nwait 0.1");
        EXPECT_EQ(PopupText(), "");
    }
    EXPECT_EQ(answers, "cancel ok ");
}

TEST_F(SharedServices, TheInputPopupRefusesBlankNamesAndAsksBeforeOverriding) {
    std::vector<std::string> accepted;
    // Enters a name, confirms it, and returns the title of the message that follows, or an empty
    // string if none does. The full path picks the Ok button of the input popup, as the message
    // popup has a Window/Ok of its own.
    const auto enter = [&](const std::string& name) {
        InputPopupManager::Instance()->Show(name, {"taken"}, "Name", "",
                                            [&](const std::string& text) { accepted.push_back(text); });
        Press("InputPopupManager(Clone)/Dialog/Window/Ok");
        return PopupText("Banner/Title");
    };
    EXPECT_EQ(enter("fresh"), "");
    EXPECT_EQ(enter("   "), "Invalid Name!");
    // Closes the message, which would otherwise still be open when the next name is entered.
    Press("Window/Ok");
    // Cancel comes first and must add nothing, so the single "taken" in the result stems from the
    // Ok in the second round.
    for (const char* answer : {"Window/Cancel", "Window/Ok"}) {
        EXPECT_EQ(enter("taken"), "Conflict!");
        Press(answer);
    }
    EXPECT_THAT(accepted, ElementsAre("fresh", "taken"));
}

TEST_F(SharedServices, TheBlockerCountsItsHoldersAndTheNewestDecidesItsLook) {
    BlockerService& blocker = *BlockerService::Instance();
    // Gives C strings, which is why the checks use EXPECT_STREQ: EXPECT_EQ would compare
    // addresses.
    const auto look = [] {
        const auto layer = FindObject("Blocker");
        return !layer ? "gone" : layer->GetComponent<Image>()->GetColor().a == 0 ? "clear" : "dim";
    };
    blocker.ShowBlocker("A", false);
    blocker.ShowBlocker("B", true);
    // Hiding a name that holds nothing changes nothing, so B still decides the look.
    blocker.HideBlocker("never shown");
    EXPECT_STREQ(look(), "clear");
    blocker.HideBlocker("B");
    EXPECT_STREQ(look(), "dim");
    // A is now held three times, counting the one from the start. Two hides leave one hold with
    // the clear look, which of A's requests only the second asked for, and the third hide removes
    // the layer.
    blocker.ShowBlocker("A", true);
    blocker.ShowBlocker("A", false);
    blocker.HideBlocker("A");
    blocker.HideBlocker("A");
    EXPECT_STREQ(look(), "clear");
    blocker.HideBlocker("A");
    EXPECT_STREQ(look(), "gone");
}

TEST_F(SharedServices, WatchedFailuresAreShownOneAfterAnother) {
    // With no materials left, receiving an ingredient fails, which gives the test a real error to
    // work with.
    Save().Materials().clear();
    const IngredientValue scrap(Scrap(), 1);
    // Before Init the exception reaches the caller; the same call after Init is caught and kept
    // for later.
    EXPECT_THROW(Hub::ReceiveIngredient(scrap), std::out_of_range);

    ExpectError("====>");
    ErrorHandler::Init();
    Hub::ReceiveIngredient(scrap);
    ErrorHandler::Watch([] { throw std::runtime_error("why"); }, "what");
    // Something thrown that is no std::exception must be caught too. Its text is checked only up
    // to the arrow.
    ErrorHandler::Watch([] { throw 7; }, "odd");
    EXPECT_FALSE(ErrorHandler::IsSafe());
    ErrorHandler::End();
    // The three failures come in the order they happened, and Ok on one brings up the next.
    EXPECT_THAT(PopupText(), StartsWith("Trying to populate index -1. Can't receive ingredient of id 1 ====> "));
    Press("Window/Ok");
    EXPECT_EQ(PopupText(), "what ====> why");
    Press("Window/Ok");
    EXPECT_THAT(PopupText(), StartsWith("odd ====> "));
    Press("Window/Ok");
    EXPECT_EQ(PopupText(), "");

    // With the preset released, Init no longer makes the handler catch, so the exception gets
    // through again.
    GlobalConfiguration::GlobalConfig()->ReleasePreset();
    ErrorHandler::Init();
    EXPECT_THROW(Hub::ReceiveIngredient(scrap), std::out_of_range);
}

TEST_F(SharedServices, TheDefaultMusicComesBackAfterAStoryOrASilence) {
    MusicManager& music = MusicManager::Instance();
    const std::string menu = Sound::Instance()->MenuMusic;
    const std::string story = Sound::Instance()->BossMusic;
    // Counts the menu track first and the story track second, so (0, 1) means that the story plays
    // alone.
    const auto playing = [&] { return std::pair(Audio::PlayingCount(menu), Audio::PlayingCount(story)); };
    music.PlayMusic(menu);
    // Neither this silence nor the story started with false replaces the default, which is still
    // the menu track when asked for below.
    music.PlayMusic("");
    music.PlayMusic(story, false);
    EXPECT_THAT(playing(), Pair(0, 1));
    music.PlayMusic(music.DefaultMusic());
    EXPECT_THAT(playing(), Pair(1, 0));
    music.Stop(false);
    EXPECT_THAT(playing(), Pair(0, 0));
    music.PlayMusic(music.DefaultMusic());
    EXPECT_THAT(playing(), Pair(1, 0));
}

// The new save and the restart come after the volume is set, so the value has to be carried over
// and stored. It is checked on the audio bus, where it is heard, and the effects bus must stay at
// full volume.
TEST_F(SharedServices, VolumesSurviveANewGameAndALaunch) {
    MusicManager::Instance().SetMusicVolume(0.25f);
    Hub::GenerateNewSaveData();
    Restart();
    Hub::LoadFromPrefs();
    Hub::ExecuteSaveInitializer();
    EXPECT_EQ(Audio::BusVolume(Audio::MusicBus), 0.25f);
    EXPECT_EQ(Audio::BusVolume(Audio::SfxBus), 1);
}

TEST_F(SharedServices, TheFrameLimitIsARateTheDisplayShowsEvenly) {
    // The rate is the display's divided by a whole number and not below the target: 120 / 2 = 60,
    // 144 / 4 = 36, and 90 stays 90 because 45 would fall short of 60. A display slower than the
    // target, 50 against 60, gives the target itself.
    for (const auto& [display, fps, rate] : {std::tuple{120, 60, 60}, {90, 60, 90}, {144, 30, 36}, {50, 60, 60}}) {
        EXPECT_EQ(ScreenUtils::GetClosestRefreshRateOfTargetFPS(fps, display), rate);
    }
    // Setting the option is enough; the application's rate follows without another call.
    Save().SetFPSLimitType(EFPSLimitType::Half);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

class Helpers : public EngineTest {};

TEST_F(Helpers, APoolGrowsWhenDryAndReusesInOrder) {
    int made = 0;
    // Starts empty, and a dry pool makes two objects at a time: the first call hands out 1 and
    // keeps 2 spare.
    ObjectPool<int> pool({}, [&] { return ++made; });
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(made, 2);
    pool.ReleaseObject(1);
    pool.ReleaseObject(0);
    // Released objects queue behind the spare ones, so 2 comes before 1. The 0 never came from the
    // pool and isn't handed out; the third call finds the pool dry and makes 3 and 4.
    for (const int expected : {2, 1, 3}) EXPECT_EQ(pool.GetObject(), expected);
    EXPECT_EQ(pool.GetObjectInUse(), 3);
    // Out of turn too, the one handed out last of those still out.
    pool.ReleaseObject(3);
    // Handed out were 2, 1 and 3, in that order; with 3 back, 1 is the newest still out.
    EXPECT_EQ(pool.GetObjectInUse(), 1);
    EXPECT_TRUE(pool.IsInUse(2));
    pool.ReleaseObject(2);
    pool.ReleaseObject(2);
    EXPECT_FALSE(pool.IsInUse(2));
    EXPECT_THAT(pool.Available(), ElementsAre(4, 3, 2, 2));
}

TEST_F(Helpers, ABlinkFadesInAndOutAndCanBeInterrupted) {
    const auto bar = Build(R"({ "components": { "CanvasGroup": {},
        "CanvasGroupAlphaAnimator": { "_canvasGroup": ".", "_startHiden": true, "_fadeInSpeed": 30, "_fadeOutSpeed": 5 } } })");
    const auto alpha = [&] { return bar->GetComponent<CanvasGroup>()->Alpha(); };
    const auto fader = bar->GetComponent<CanvasGroupAlphaAnimator>();
    Step();
    EXPECT_EQ(alpha(), 0);
    fader->Blink();
    EXPECT_TRUE(RunUntil([&] { return alpha() > 0.99f; }, 1));
    // The blink turns to fading out by itself. Catching it below one half makes sure that FadeIn
    // interrupts the way down.
    EXPECT_TRUE(RunUntil([&] { return alpha() < 0.5f; }, 1));
    fader->FadeIn();
    // Long enough for a leftover of the blink to pull the alpha down again, if it were still
    // running.
    Run(2);
    EXPECT_NEAR(alpha(), 1, 1e-4);
}

TEST_F(Helpers, AnglesTurnCounterClockwiseAndWallsBlockSight) {
    for (const auto& [to, angle] :
         {std::pair{Vec2(1, 0), 0.f}, {{0, 2}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 0}}) {
        // All three points are shifted by (1, 1), so the angle must be taken around the given
        // centre and not the origin. Length plays no part, as (0, 2) gives 90, and a target on the
        // centre gives 0.
        EXPECT_NEAR(ZephonHelpers::Angle360({2, 1}, to + Vec2(1, 1), {1, 1}), angle, 1e-3);
    }
    const Vec2 flank = ZephonHelpers::FindValidPointOnSiegingArea({0, 0}, {5, 0}, 0, 60, 2, {});
    EXPECT_NEAR(Distance(flank, DirectionAt(30) * 9.f), 0, 1e-4);

    Build(R"({ "position": [3, 0], "components": { "BoxCollider": { "size": [1, 10] } } })");
    const VisionRayResult blocked = ZephonHelpers::CanSeeTarget({0, 0}, {5, 0}, LayerMask::All());
    EXPECT_FALSE(blocked.Result);
    // The box is 1 wide around x = 3, so its near side is at 2.5.
    EXPECT_NEAR(blocked.CollisionPoint.x, 2.5f, 0.02f);
    // The wall reaches from y = -5 to 5 and closes off this side, so the starting point itself
    // comes back. The open side gives a point about 5 away; the limit of -4.9 leaves room for a
    // slight turn from the straight line.
    EXPECT_EQ(ZephonHelpers::FindValidPointOnDirectionalArea({0, 0}, {1, 0}, 20, 5, LayerMask::All()), Vec2(0, 0));
    EXPECT_LT(ZephonHelpers::FindValidPointOnDirectionalArea({0, 0}, {-1, 0}, 20, 5, LayerMask::All()).x, -4.9f);
}

TEST_F(Helpers, ARandomShareHoldsEachElementOnce) {
    const std::vector<int> list = {1, 2, 3, 4, 5};
    // Half of five is rounded down to 2. Both matchers pair elements one to one, so an element
    // drawn twice would fail, and a share above 1 gives the whole list once.
    EXPECT_THAT(ZephonHelpers::GetRandomListElements(list, 0.5f), AllOf(SizeIs(2), IsSubsetOf(list)));
    EXPECT_THAT(ZephonHelpers::GetRandomListElements(list, 2), UnorderedElementsAreArray(list));
}

}  // namespace
