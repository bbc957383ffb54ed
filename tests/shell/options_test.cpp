/*
 * Drives the options screen through scripts and checks which changes closing takes back, which
 * ones stay, and who is told. The arrows' choices act on the save at once and are undone by Close
 * or kept by Apply, while the paddings and volumes set by sliders outlive Close. The handlers
 * registered in SetUp each add a word to one string, which shows which notices came and in what
 * order. How the screen was opened decides which notice its closing sends.
 */
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/core/message_router.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "progress/audio/music_manager.h"
#include "run/messages.h"
#include "shell/options/option_commands.h"
#include "shell/options/options_screen_manager.h"
#include "support/game_test.h"
#include "utils/collections/cached_reference.h"
#include "utils/localization/qev_localization_interpreter.h"
#include "utils/localization/rosetta_stone.h"

namespace {

class Options : public GameTest {
protected:
    // Three cultures in this order make the arrows predictable: one step back from en-us wraps
    // round to fr-fr, and a second gives de-de.
    Options() {
        WriteAsset("data/QevLocalizationConfig.json",
                   R"({"type": "QevLocalizationConfig", "_supportedCultures": ["en-us", "de-de", "fr-fr"]})");
    }

    void SetUp() override {
        GameTest::SetUp();
        RosettaStone::LoadCulture("en-us");
        Save().SetCurrentCulture("en-us");
        // The router has to be registered before the handlers are added.
        ServiceRegistry::RegisterSingleton<MessageRouter>();
        AddHandler(Bind([this](MessageTypes::LanguageChange) { heard += "language "; }));
        AddHandler(Bind([this](MessageTypes::OnJoystickChange) { heard += "stick "; }));
        AddHandler(Bind([this](MessageTypes::ChangeScreen) { heard += "menu "; }));
        Screen().OnOptionsClosed().Register([this] { heard += "first "; });
        Screen().OnOptionsClosedFromPause().Register([this] { heard += "pause "; });
    }

    static OptionsScreenManager& Screen() { return *OptionsScreenManager::Instance(); }
    static std::string Culture() { return RosettaStone::CurrentInterpreter().CurrentReference()->CultureCode(); }

    void Open(bool fromPause = true, bool firstTime = false) {
        Screen().EnableScreen(fromPause, firstTime);
        Run(0.5f);
    }
    void Play(std::string_view script) { Driver(App()).RunScript(script); }

    std::string heard;
};

TEST_F(Options, CloseTakesBackEveryCommandAndTellsThoseWhoFollowed) {
    Open();
    Play(R"(tap ControlMode/Next
            tap FrameRate/Next
            expect text FrameRate/Value "30 FPS"
            tap Tabs/Accessibility
            tap Language/Previous
            expect save /_selectedCultureName == "fr-fr"
            tap Language/Previous)");
    EXPECT_EQ(Culture(), "de-de");
    EXPECT_EQ(Save().SelectedJoystickType(), EJoystickType::Static);

    heard.clear();
    Play(R"(tap Window/Close
            expect save /_selectedCultureName == "en-us")");
    EXPECT_EQ(Culture(), "en-us");
    EXPECT_EQ(Save().SelectedJoystickType(), EJoystickType::Dynamic);
    EXPECT_EQ(Save().SelectedFPSLimitType(), EFPSLimitType::Full);
    // The words stand in the order of the notices: the language and the stick taken back first,
    // then the closing. The frame rate goes back too but has no word here.
    EXPECT_EQ(heard, "language stick pause ");
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(Options, ArrowsStartFromTheSaveAndApplyKeepsTheirChoiceForGood) {
    Save().SetJoystickType(EJoystickType::Static);
    Save().SetFPSLimitType(EFPSLimitType::NoLimit);
    Open();
    // The arrows go round: after NoLimit comes Full, shown as 60 FPS, and after Static comes
    // Dynamic, stored as 0.
    Play(R"(tap ControlMode/Next
            tap FrameRate/Next
            expect text FrameRate/Value "60 FPS"
            tap Window/Apply
            expect save /_selectedJoystickType == 0)");
    // Applying must also forget the commands. If they were kept, this second Close would bring
    // back Static and NoLimit.
    Open();
    Play("tap Window/Close");
    EXPECT_EQ(Save().SelectedJoystickType(), EJoystickType::Dynamic);
    EXPECT_EQ(Save().SelectedFPSLimitType(), EFPSLimitType::Full);
}

TEST_F(Options, AChangeIsNotUndoneByALaterOpeningWhenTheScreenWasLeftAnotherWay) {
    Open(false);
    Play("tap ControlMode/Next");
    // Leaving this way neither undoes nor applies. The next opening starts with no commands to
    // take back, so Close leaves Static in place and no "stick " is heard.
    Screen().DisableScreen();
    Open(false);
    heard.clear();
    Play("tap Window/Close");
    EXPECT_EQ(Save().SelectedJoystickType(), EJoystickType::Static);
    EXPECT_EQ(heard, "menu ");
    EXPECT_TRUE(Screen().IsOpen()) << "the menu hides it";
}

TEST_F(Options, TheFirstLaunchShowsOnlyAccessibilityAndOnlyOnce) {
    Open(false, true);
    for (const char* hidden : {"Tabs/General", "Tabs/Audio", "Window/Close", "GeneralPage"})
        EXPECT_FALSE(FindObject(hidden)) << hidden;
    Play("tap Language/Next\nkey Return");
    // No "language " is heard although the language was stepped; the test of Close above hears it
    // when such a step is taken back.
    EXPECT_EQ(heard, "first ");
    EXPECT_FALSE(Save().Tutorials().CanPlay("optionsAccessibility"));

    Open();
    EXPECT_TRUE(FindObject("GeneralPage") && FindObject("Tabs/Audio") && FindObject("Window/Close"));
    EXPECT_FALSE(FindObject("More/Credits")) << "not from a run";
}

TEST_F(Options, PaddingAndVolumesActAtOnceAndOutliveClose) {
    const auto hud = Build(R"({"template": "ui/screen", "children": [
        {"name": "Full", "rect": {}, "components": {"PaddingUI": {}}},
        {"name": "Half", "rect": {}, "components": {"PaddingUI": {"_inGame": true, "_ignoreVertical": true}}},
        {"name": "Side", "rect": {"size": [300, 100]}, "components": {"PaddingUI": {"_onlyLeft": true, "_ignoreVertical": true}}}]})");
    const auto sizeOf = [&](const char* name) { return RectTransform::Of(*hud->Find(name))->Size(); };
    Open();
    Play(R"(tap Tabs/Accessibility
            drag Horizontal/Slider 300 0 0.1
            tap Vertical/Slider
            tap Tabs/Audio
            tap Music/Slider
            tap Window/Close)");
    // The horizontal padding of 80 comes off both sides of Full, 160 together, and the vertical
    // one takes 40 of its height. Half loses 40 on each side, 80 together, and keeps its full
    // height. Side shrinks from 300 to 260.
    EXPECT_EQ(Save().HorizontalPadding(), 80);
    EXPECT_EQ(sizeOf("Full"), Vec2(1280 - 160, 720 - 40));
    EXPECT_EQ(sizeOf("Half"), Vec2(1280 - 80, 720));
    EXPECT_EQ(sizeOf("Side"), Vec2(260, 100));
    EXPECT_NEAR(MusicManager::Instance().GetMusicVolumePrefs(), 0.5f, 0.01f);
}

TEST_F(Options, APaddingSliderStoresWhatItIsMovedToWithoutRoundingUp) {
    Open();
    Play("tap Tabs/Accessibility");
    // The slider is set in code to get an exact fraction: 41.7 is stored as 41, not 42.
    FindObject("Horizontal/Slider")->GetComponent<Slider>()->SetValue(41.7f);
    EXPECT_EQ(Save().HorizontalPadding(), 41);
}

TEST_F(Options, KeysReachTheControlsButNotPastAQuestionInFront) {
    int releases = 0;
    Screen().OnSliderPointerUp().Register([&] { ++releases; });
    Open(false, true);
    // The two presses to the right move the vertical padding, and each counts as one release of
    // the slider, though no pointer is used.
    Play("key Up\nkey Right\nkey Right\nkey Down\nkey Return");
    EXPECT_EQ(Save().VerticalPadding(), 8);
    EXPECT_EQ(releases, 2);

    Open();
    Play("tap More/ClearData\nkey Return");
    EXPECT_TRUE(FindObject("PopupManager(Clone)/Dialog")) << "too soon to be meant";
    // Once half a second has passed, keys count. The first Escape closes the question and leaves
    // the options open; the next one closes the options.
    Play("wait 0.5\nkey Escape\nuntil gone Dialog/Window within 0.1");
    EXPECT_TRUE(Screen().IsOpen());
    Play("wait 0.5\nkey Escape");
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(Options, TheInvokerStepsBothWaysAndRevertsOnlyWhatRan) {
    Audio::SetBusVolume(Audio::SfxBus, 1);
    Invoker invoker;
    // Adding a command does not run it, so there is nothing to undo yet. Two steps forward take
    // the volume from 1 to 0.5 and then to 0.25, and a third finds no command left.
    for (const float step : {-0.5f, -0.25f}) invoker.AddCommand(std::make_unique<VolumeChangeCommand>(step, EAudioType::sfx));
    EXPECT_FALSE(invoker.Undo());
    EXPECT_TRUE(invoker.Advance() && invoker.Advance());
    EXPECT_FALSE(invoker.Advance());
    EXPECT_EQ(Save().SfxVolume(), 0.25f);
    EXPECT_TRUE(invoker.Undo());
    EXPECT_EQ(Audio::BusVolume(Audio::SfxBus), 0.5f);
    // Takes back the one command still in effect, from 0.5 to 1, and leaves nothing to step
    // forward to, although two commands have been undone by now.
    invoker.UndoAll();
    EXPECT_EQ(Save().SfxVolume(), 1);
    EXPECT_FALSE(invoker.Advance());
}

}  // namespace
