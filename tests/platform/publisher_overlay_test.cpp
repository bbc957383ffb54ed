/*
 * Drives the publisher's profile window by taps and checks which events reach a registered
 * receiver. The receiver appends each event to one string, so a single comparison covers both
 * which events came and their order. The string is emptied after each complete visit to the
 * window, but it keeps growing while a new name is tried twice in the same visit.
 */
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/system/publisher/publisher.h"
#include "engine/ui/controls/text_input.h"
#include "support/engine_test.h"

namespace {

struct Notices : PublisherEventReceiver {
    void OnUiVisible() override { heard += "visible "; }
    void OnUiHidden() override { heard += "hidden "; }
    void OnUserStateChange(const PublisherState& state) override {
        heard += state.currentProfile->gamerProfileId + " ";
    }

    std::string heard;
};

using PublisherOverlayTest = EngineTest;

TEST_F(PublisherOverlayTest, ThePlayerPicksAProfileOrNamesANewOne) {
    // A folder in the cloud directory is enough to make a profile that the window offers, here
    // Ada.
    Files::CreateFolders(Application::Settings().cloud + "/Ada");
    const auto notices = std::make_shared<Notices>();
    Publisher::RegisterEventReceiver(notices);
    WriteAsset("scenes/Empty.json", R"({ "objects": [] })");
    Driver driver(App());
    driver.StartFrom("Empty");
    const auto play = [&](const std::string& taps) {
        driver.RunScript("wait 0.5\ntap AccessButton\nwait 0.5\n" + taps + "\nuntil gone Profiles\nwait 0.1");
        // Handing the string back and clearing it in one step lets each visit be compared on its
        // own.
        return std::exchange(notices->heard, "");
    };

    Publisher::ShowAccessButton();
    EXPECT_EQ(play("tap Profiles/Window/Close"), "visible hidden ");
    // Picking this entry closes the window without a user change, whereas Ada is announced after
    // the window is hidden.
    EXPECT_EQ(play("tap Content/player"), "visible hidden ");
    EXPECT_EQ(play("tap Content/Ada"), "visible hidden Ada ");

    driver.RunScript("tap AccessButton\nwait 0.5");
    const auto name = FindObject("Window/NewName")->GetComponent<TextInput>();
    name->SetText("../Bo");
    driver.RunScript("tap Window/Create\nwait 0.1");
    // A name with a path in it is refused: the window stays open, so neither a hidden event nor a
    // user change is heard. The next name is accepted with its spaces trimmed.
    EXPECT_EQ(notices->heard, "visible ");
    name->SetText(" Bo ");
    driver.RunScript("tap Window/Create\nwait 0.1");
    EXPECT_EQ(notices->heard, "visible hidden Bo ");

    Publisher::HideAccessButton();
    driver.RunScript("until gone AccessButton within 1");
}

}  // namespace
