// The cloud key-value store, its setup scene and the game-services account, with their mock services.
#include "engine/scene/scenes.h"
#include "engine/system/stored_settings.h"
#include "platform/services/global_cloud_manager.h"
#include "platform/services/mock_services.h"
#include "platform/services/play_center_manager.h"
#include "progress/save/save_records.h"
#include "progress/services/blocker_service.h"
#include "shell/tutorials/tutorial_key.h"
#include "drive/driver.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace {

std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }

class CloudSetup : public GameTest {
protected:
    // Takes just one frame after the load, so that a test can look at the scene before the mock
    // service has answered; the first test finds the manager not yet connected here.
    void Open() {
        Scenes::Load("CloudServicesSetup");
        Step();
    }
    // Gives false when the time runs out instead of failing, so each caller wraps it in an
    // expectation.
    bool Reaches(const char* scene, float seconds) {
        return RunUntil([scene] { return Scenes::IsLoaded(scene); }, seconds);
    }
    static bool IntroCanPlay() { return Save().Tutorials().CanPlay(EnumName(ETutorialKey::initial_cutscene)); }
};

TEST_F(CloudSetup, ANewPlayerGoesOnToTheIntroOnceConnectedAndSynchronized) {
    GlobalCloudManager::Instance().SetString("CloudKey", "remembered");
    Open();
    EXPECT_FALSE(GlobalCloudManager::Instance().IsConnected());
    EXPECT_FALSE(FindObject("CloudSetup/ClearKeys"));
    ASSERT_TRUE(Reaches("Intro", 3));
    EXPECT_TRUE(GlobalCloudManager::Instance().IsConnected());
    // Going to the intro has used up its tutorial key, so the same player would not be sent there
    // again.
    EXPECT_FALSE(IntroCanPlay());
    // Synchronizing wrote the settings to disk, where a new game finds them.
    Restart();
    // Set through the manager but read through the stored settings: both use the same key name.
    EXPECT_EQ(StoredSettings::GetString("CloudKey"), "remembered");
}

class DeveloperCloudSetup : public CloudSetup {
protected:
    // The configuration is written in the constructor, before the test body loads the scene, so
    // the button is already allowed when the setup starts.
    DeveloperCloudSetup() {
        WriteAsset("data/Collections/Global Configuration.json",
                   R"({ "type": "GlobalConfiguration", "_showClearCloudKeyButton": true })");
    }
};

TEST_F(DeveloperCloudSetup, HasThreeSecondsToClearTheCloudKeyAndNoOtherSetting) {
    StoredSettings::SetString("CloudKey", "stale");
    StoredSettings::SetString("Other", "kept");
    // With the intro's key consumed this counts as a returning player, whose way leads to MainMenu
    // instead of Intro.
    Save().Tutorials().Consume(EnumName(ETutorialKey::initial_cutscene));
    Open();
    Run(1.2f);
    Driver(App()).RunScript("until shown CloudSetup/ClearKeys\ntap CloudSetup/ClearKeys");
    EXPECT_EQ(GlobalCloudManager::Instance().GetString("CloudKey"), "");
    EXPECT_EQ(StoredSettings::GetString("Other"), "kept");
    // The tap does not cut the wait short: 1.5 seconds later the menu is still not loaded.
    Run(1.5f);
    EXPECT_FALSE(Scenes::IsLoaded("MainMenu"));
    EXPECT_TRUE(Reaches("MainMenu", 10));
}

TEST_F(CloudSetup, AFailedConnectionGoesOnWithoutSynchronizing) {
    // The failing service has to be in place before Open, because the scene starts connecting by
    // itself.
    GlobalCloudManager::Instance().SetService(std::make_shared<MockCloudService>(/*succeeds=*/false));
    Open();
    ASSERT_TRUE(Reaches("Intro", 3));
    EXPECT_FALSE(GlobalCloudManager::Instance().IsConnected());
}

class GameServices : public GameTest {
protected:
    PlayCenterManager& Account() { return *PlayCenterManager::Instance(); }
    static bool InputHeld() { return BlockerService::Instance()->IsBlocking(); }
};

TEST_F(GameServices, ACallDuringAnotherIsTurnedAwayAtOnceAndTheFirstFinishes) {
    std::vector<std::string> heard;
    Account().Connect([&] { heard.push_back("connected"); });
    EXPECT_TRUE(InputHeld());
    // Both refusals arrive inside the calls themselves, while the first Connect answers only
    // during Run, which is why they come first in the list.
    Account().Connect({}, [&](const std::string& error) { heard.push_back("refused [" + error + "]"); });
    Account().Disconnect({}, [&](const std::string& error) { heard.push_back("refused [" + error + "]"); });
    Run(1.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"refused []", "refused []", "connected"}));
    EXPECT_TRUE(Account().IsConnected());
    EXPECT_FALSE(InputHeld());

    Account().Disconnect([&] { heard.push_back("signed out"); });
    Run(1.1f);
    EXPECT_EQ(heard.back(), "signed out");
    EXPECT_FALSE(Account().IsConnected());
}

TEST_F(GameServices, AFailureFreesTheInputShowsThePopupAndPassesTheTextOn) {
    Account().SetService(std::make_shared<MockPlayCenterService>(/*succeeds=*/false));
    std::string error;
    Account().Connect({}, [&](const std::string& text) { error = text; });
    Run(1.1f);
    // The caller gets the service's own error text, while the popup shows a sentence meant for the
    // player.
    EXPECT_EQ(error, "error0_mock_error");
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(TextAt("Dialog/Window/Message/Description"), "Couldn't sign in to game services.");
}

}  // namespace
