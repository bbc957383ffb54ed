/*
 * Drives the menu as a player would, from the splash logos through the hub to options, credits and
 * the intro, and checks what is shown and stored on the way. Most tests begin with StartAtHub,
 * which writes a save and launches; the splash tests load the first scene themselves. Time moves
 * on by scripts, or by App().Step where the exact frame matters. ProbeScreen takes the place of a
 * real screen, so that the visit handed to it can be looked at.
 */
#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/system/publisher/publisher.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/quests/daily_quest_stats.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/character_save_list.h"
#include "progress/stages/stage_data.h"
#include "run/loading/global_loading_manager.h"
#include "run/loading/loading_manager.h"
#include "run/messages.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/menu/menu_screen_base.h"
#include "shell/options/options_screen_manager.h"
#include "shell/splash/splash_screen_manager.h"
#include "support/menu_test.h"

// Remembers what it was opened with.
class ProbeScreen : public MenuScreenBase {
public:
    static void Describe(TypeInfo<ProbeScreen>& type);

    // Switches its own object on: the probe starts inactive in the scene, and the check that it is
    // shown rests on this.
    void Enter(const MenuVisit& visit) override {
        lastVisit = visit;
        Owner().SetActive(true);
    }

    MenuVisit lastVisit;
};

// The description is empty because no field is read from the scene. The registered name is what
// lets the scene's JSON ask for a ProbeScreen.
REGISTER_TYPE(ProbeScreen) {}

namespace {
class Shell : public MenuTest {
protected:
    void StartAtHub() {
        PutSaveInHome();
        LaunchToHub();
    }
    // Inactive objects are found too, so that a badge or logo can be read while it is hidden.
    template <class T>
    static Ref<T> At(std::string_view path) {
        return FindObject(path, Search::IncludeInactive)->GetComponent<T>();
    }
    static bool HasBadge(const std::string& button) {
        return At<NotificatioController>("Dock/" + button + "/Notification")->IsTurnedOn();
    }
};

TEST_F(Shell, TheSplashShowsItsLogosInTurnAndLeadsToTheLauncher) {
    Scenes::Load(Scenes::FirstScene);
    Step();
    std::vector<std::string> shown;
    bool chimedWithTitle = false;
    // The condition is also where the samples are taken, again and again until the launcher is the
    // active scene. That test comes first, since the splash's logos cannot be expected there any
    // more.
    ASSERT_TRUE(RunUntil([&] {
        if (Scenes::ActiveName() == "KvxLauncher") return true;
        int visible = 0;
        for (const std::string logo : {"Publisher", "Title", "Sound"}) {
            const float alpha = At<Image>("Splash/" + logo)->Alpha();
            visible += alpha > 0;
            // A logo is listed when it is fully opaque and not already the last one listed.
            // Staying opaque for many steps thus counts once, while a logo that came back after
            // another would be listed again and fail the test.
            if (alpha == 1 && (shown.empty() || shown.back() != logo)) shown.push_back(logo);
            if (alpha > 0 && logo == "Title") chimedWithTitle |= Audio::PlayingCount("event:/Videos/LogoChime") == 1;
        }
        EXPECT_LE(visible, 1);
        return false;
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"Publisher", "Title", "Sound"}));
    EXPECT_TRUE(chimedWithTitle);
}

TEST_F(Shell, EachStepOfTheSplashStartsAfreshAndTheLauncherFollowsTheLastLogo) {
    using State = SplashScreenManager::State;
    constexpr float Frame = 0.07f;
    Scenes::Load(Scenes::FirstScene);
    Step();
    const auto splash = FindComponent<SplashScreenManager>();
    float seconds = 0;
    // Counts the seconds of this wait alone, as the count starts again at 0 with each call. The
    // limit of 30 s ends a wait whose condition does not come; the wait itself reports nothing, so
    // the checks after it have to.
    const auto stepUntil = [&](const Callback<bool()>& condition) {
        for (seconds = 0; !condition() && seconds < 30; seconds += Frame) App().Step(Frame);
    };

    stepUntil([&] { return splash->CurrentState() == State::DELAY; });
    App().Step(Frame);
    EXPECT_EQ(Audio::PlayingCount("event:/Videos/LogoChime"), 0);
    App().Step(Frame);
    EXPECT_EQ(Audio::PlayingCount("event:/Videos/LogoChime"), 1) << "the delay of 0.1 s is over at 0.14 s";
    App().Step(Frame);
    // The second frame ends the delay 0.04 s late. The fade still starts from 0, so one frame
    // later alpha is 0.07 / 0.25 = 0.28; carrying the rest over would give 0.11 / 0.25 = 0.44.
    EXPECT_NEAR(At<Image>("Splash/Title")->Alpha(), Frame / 0.25f, 1e-4f) << "the time past the delay is dropped";

    stepUntil([&] { return splash->CurrentState() == State::END; });
    stepUntil([] { return Scenes::ActiveName() == "KvxLauncher"; });
    // The time counted here began at END. The tolerance of two frames, 0.14 s, allows for the
    // coarse step.
    EXPECT_NEAR(seconds, 3.5f, 2 * Frame);
}

TEST_F(Shell, TheLogTellsOnceWhenTheLaunchReachedTheHub) {
    // Reads the log afresh on each call and returns one pair of times for each matching line, so
    // the length of the list tells how often the launch was logged.
    const auto timings = [&] {
        const std::string log = Files::Read(Home() + "/velmars.log");
        const std::regex line(R"(The hub showed ([0-9.]+) s after launch and took input at ([0-9.]+) s)");
        std::vector<std::pair<double, double>> found;
        for (auto match = std::sregex_iterator(log.begin(), log.end(), line); match != std::sregex_iterator(); ++match)
            found.emplace_back(std::stod((*match)[1]), std::stod((*match)[2]));
        return found;
    };
    StartAtHub();
    ASSERT_EQ(timings().size(), 1u);
    EXPECT_LE(timings()[0].first, timings()[0].second) << "the cover opens on the hub before input is let through";

    Play("tap Dock/Options\nwait 0.5\ntap More/Credits\nuntil scene Credits");
    // Waits for the blocker to go, because the log line speaks of the moment input is let through:
    // counting earlier could miss a second line still to come.
    Play("hold Credits/Skip 1.1\nuntil scene MainMenu\nuntil gone BlockerService(Clone)/Blocker within 10");
    EXPECT_EQ(timings().size(), 1u) << "only the road from the launcher is the launch's";
}

TEST_F(Shell, TheHubGivesWayToOtherScreensAndComesBackWithTheAccessButton) {
    StartAtHub();
    Play("tap Dock/Options\nwait 0.5");
    EXPECT_FALSE(IsShown("Menu/Hub"));
    EXPECT_FALSE(Publisher::IsAccessButtonShown());
    Play("tap Window/Close\nuntil gone Window/Apply within 1");
    EXPECT_TRUE(IsShown("Menu/Hub"));
    EXPECT_TRUE(Publisher::IsAccessButtonShown());

    // The access button depends on the world map: with the map switched off, the hub comes back
    // without the button.
    FindObject("Hub/WorldMap")->SetActive(false);
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::main, EMenuScreen::video});
    EXPECT_FALSE(IsShown("Menu/Hub"));
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::video, EMenuScreen::main});
    EXPECT_TRUE(IsShown("Menu/Hub"));
    EXPECT_FALSE(Publisher::IsAccessButtonShown());
}

TEST_F(Shell, AScreenOpensOnTheLastChoicesAnnounced) {
    // This small MainMenu has to be written before StartAtHub loads the scene. The probe is set as
    // the craft screen, so a change to craft opens it.
    WriteAsset("scenes/MainMenu.json", R"({"objects": [{"name": "Menu", "template": "ui/screen",
        "components": {"Camera": {}, "MainMenuManager": {"_mainScreen": "Hub", "_areaMapPanel": "Hub", "_craftScreen": "Probe"}},
        "children": [{"name": "Hub", "template": "menu/hub", "components": {"MainScreenManager": {"_camera": ".."}}},
                     {"name": "Probe", "active": false, "components": {"ProbeScreen": {}}}]}]})");
    StartAtHub();
    const auto stage = GlobalStatsManager::AllStages().at(3);
    const auto weapon = Save().RuntimeWeapons().back();
    RaiseMessage(MessageTypes::StageSelected{stage});
    RaiseMessage(MessageTypes::GundexWeaponSelected{weapon});
    // The message names the screen left and the one entered; the stage and the weapon come from
    // the two messages before it. No quorin was announced, so that part of the visit stays empty.
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::gundex, EMenuScreen::craft});
    const MenuVisit visit = At<ProbeScreen>("Menu/Probe")->lastVisit;
    EXPECT_TRUE(visit.from == EMenuScreen::gundex && visit.stage == stage && visit.weapon == weapon && !visit.quorin);
    EXPECT_TRUE(IsShown("Menu/Probe"));
    RaiseMessage(MessageTypes::ChangeScreen{EMenuScreen::craft, EMenuScreen::main});
    EXPECT_FALSE(IsShown("Menu/Probe"));
}

TEST_F(Shell, TheHubShowsBehindTheOptionsOnlyWhileThePaddingIsDragged) {
    StartAtHub();
    Play("tap Dock/Options\nwait 0.5\ntap Tabs/Accessibility\nwait 0.3");
    bool wasShown = false;
    // The hub is sampled from inside the drag, since it is hidden again by the time Play returns.
    OptionsScreenManager::Instance()->OnHorizontalPaddingChanged().Register([&] { wasShown = IsShown("Menu/Hub"); });
    Play("drag Horizontal/Slider 60 0 0.3\nwait 0.1");
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(IsShown("Menu/Hub"));
}

TEST_F(Shell, TheHubUnlocksVennickAtOnceAndHolloxAfterTheCampaign) {
    const auto has = [](ECharacter character) {
        return Save().GetCharacterSaveList().GetCharacter(character)->Unlocked;
    };
    StartAtHub();
    EXPECT_TRUE(has(ECharacter::Vennick));
    EXPECT_FALSE(has(ECharacter::Hollox));
    GlobalStatsManager::UnlockStages(46);
    // The characters are handed out by the hub, so the menu is loaded again after the stages are
    // unlocked.
    GlobalLoadingManager::Instance()->GoToMenu();
    Play("until scene MainMenu");
    EXPECT_TRUE(has(ECharacter::Hollox));
}

TEST_F(Shell, TheMarketAndQuestsOpenByTheirAnimationsAndARefreshIsNews) {
    StartAtHub();
    const auto hub = FindComponent<MainScreenManager>();
    const auto restock = [] {
        RefreshablesService::Instance()->Refresh(RefreshablesConfiguration::Instance()->Get("store"));
    };
    restock();
    for (const std::string button : {"Market", "Quests"}) {
        EXPECT_FALSE(At<Button>("Dock/" + button)->Interactable());
        EXPECT_FALSE(HasBadge(button));
    }

    // The two routines run side by side, so one run of 1.2 s has to be enough for both.
    hub->StartRoutine(hub->AnimateMarketButton());
    hub->StartRoutine(hub->AnimateDailyQuestsButton());
    Run(1.2f);
    hub->EnableScreen();
    for (const std::string button : {"Market", "Quests"}) {
        EXPECT_TRUE(At<Button>("Dock/" + button)->Interactable());
        EXPECT_TRUE(HasBadge(button));
    }

    Save().GetMiscSaveInfo().HasViewedMarket = true;
    hub->CheckMarketNotification();
    EXPECT_FALSE(HasBadge("Market"));
    // No check is called after this restock: the badge comes back by itself, although the market
    // had been viewed.
    restock();
    EXPECT_TRUE(HasBadge("Market"));
}

TEST_F(Shell, TheCreditsRollToTheirEndOrAreSkippedByAFullSecondsHold) {
    StartAtHub();
    const std::string open = "tap Dock/Options\nwait 0.5\ntap More/Credits\nuntil scene Credits\n";
    // Two holds of 0.7 s make 1.4 s together, more than the 1.1 s that skips below. The credits
    // staying on shows that letting go starts the count again.
    Play(open + "hold Credits/Skip 0.7\nwait 1\nhold Credits/Skip 0.7\nwait 2");
    EXPECT_EQ(Scenes::ActiveName(), "Credits");
    Play("hold Credits/Skip 1.1\nuntil scene MainMenu within 6");

    // At the usual speed they take half a minute.
    Play(open + "hold Credits/Space 6\nuntil scene MainMenu within 12");
    // Holding Space speeds up the roll: 6 s held and up to 12 s more make 18 s at most. The time
    // scale is shared by the scenes, so it has to be back at 1 after the credits.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shell, TheIntroLeadsToTheFirstStage) {
    // No save is put in place here, so the options come first and have to be applied before the
    // intro.
    Launch();
    Play("until shown Window/Apply\nwait 1\ntap Window/Apply\nuntil scene Intro\nhold Intro/Skip 0.5\nwait 1");
    EXPECT_FALSE(GlobalLoadingManager::Instance()->IsLoading());
    Play("hold Intro/Skip 1.1");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LoadingManager::NextStage()); }, 2));
    EXPECT_EQ(LoadingManager::NextStage(), GlobalStatsManager::AllStages().front());
}
}  // namespace
