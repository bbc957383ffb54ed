#include <gmock/gmock.h>
#include <sys/fsuid.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/ui/label.h"
#include "platform/cloud/cloud_save.h"
#include "platform/sign_in/kvx_handler.h"
#include "support/menu_test.h"

namespace {
constexpr ECurrencyType Coins = ECurrencyType::SoftCurrency;

class SignIn : public MenuTest {
protected:
    SignIn() { MoveTo("first"); }

    // Starts the game on one of several devices that share a cloud. Offline, the cloud's folder cannot be made.
    void MoveTo(const std::string& home, bool online = true) {
        settings.home = _root.Path() + "/" + home;
        settings.deviceName = home;
        settings.cloud = _root.Path() + (online ? "/cloud" : "/outage/cloud");
        Files::Write(_root.Path() + "/outage", "");
        Restart();
        _log.clear();
        Log::AddListener([this](LogLevel, const std::string& text) { _log.push_back(text); });
    }
    void EndOutage() { Files::Delete(_root.Path() + "/outage"); }

    void SaveWithCoins(int coins) {
        Save().SetCurrency(Coins, coins);
        GlobalStatsManager::SaveGame();
    }
    std::string SlotFile(const std::string& profile = "player") const {
        return settings.cloud + "/" + profile + "/" + CloudSave::DefaultCloudSaveSlotId + ".slot";
    }
    static int CoinsIn(const std::string& file) {
        return SaveFile::FromJson(Files::Read(file))->GetCurrencyValue(Coins);
    }
    int Logged(std::string_view text) const {
        return std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    void StartAtHub() {
        PutSaveInHome();
        LaunchToHub();
    }
    void Choose(const std::string& side) {
        Play("tap Sides/" + side + "/Choose\nwait 0.4\ntap Confirmation/Window/Ok\nwait 0.5");
    }

    // The first device has 111 coins that the cloud never got, while the second has put 222 there.
    void PlayApart() {
        StartAtHub();
        Play("quit");
        MoveTo("first", false);
        LaunchToHub();
        SaveWithCoins(111);
        Play("quit");
        MoveTo("second");
        LaunchToHub();
        SaveWithCoins(222);
        Play("quit");
        MoveTo("first");
    }

private:
    TemporaryFolder _root;
    std::vector<std::string> _log;
};

TEST(Cultures, FollowTheLocale) {
    const std::pair<PublisherLocale, const char*> cases[] = {{{"es", "MX"}, "es-la"}, {{"es", "ES"}, "es-es"},
                                                             {{"ja", "JP"}, "jp-jp"}, {{"zh-Hant", ""}, "zh-tw"},
                                                             {{"FR", "FR"}, "en-us"}, {{"", ""}, "en-us"}};
    for (const auto& [locale, culture] : cases) EXPECT_EQ(KvxHandler::CultureFor(locale), culture);
}

TEST_F(SignIn, FirstLaunchOpensTheOptionsOnceAndThenTheIntro) {
    Launch();
    Play("until shown Window/Apply\nwait 1\ntap Window/Apply\nuntil scene Intro");
    EXPECT_EQ(Logged("Active Scene"), 1);
    EXPECT_EQ(FindComponents<KvxHandler>().size(), 1u);
    EXPECT_EQ(Save().SelectedCultureName(), "en-us");
    EXPECT_TRUE(Files::Exists(SlotFile()));
    EXPECT_FALSE(Publisher::IsAccessButtonShown());

    Play("quit");
    MoveTo("first");
    Launch();
    Play("until scene MainMenu");
    EXPECT_TRUE(Publisher::IsAccessButtonShown());
}

// The first launch takes the language from the profile's locale; one without a table of its own shows English. The
// options offer exactly the languages that have a table.
TEST_F(SignIn, TheProfilesLocaleChoosesTheLanguage) {
    const struct {
        const char* locale;
        const char* stored;
        const char* apply;
        const char* language;
    } cases[] = {{"pt-BR", "pt-br", "Aplicar", "Português (Brasil)"},
                 {"ja-JP", "jp-jp", "適用", "日本語"},
                 {"es-MX", "es-la", "Aplicar", "Español (Latinoamérica)"},
                 {"de-DE", "de-de", "Übernehmen", "Deutsch"},
                 {"nl-NL", "en-us", "Apply", "English"}};
    for (const auto& [locale, stored, apply, language] : cases) {
        settings.locale = locale;
        MoveTo(locale);
        Launch();
        Play(fmt::format("until shown Window/Apply\nwait 1\nexpect text Apply/Label \"{}\"\n"
                         "tap Tabs/Accessibility\nwait 0.5\nexpect text Language/Value \"{}\"",
                         apply, language));
        EXPECT_EQ(Save().SelectedCultureName(), stored) << locale;
    }
    // Each language is offered in its own name, and the last leads round to the first.
    Play(R"play(tap Language/Next
            expect text Language/Value "Português (Brasil)"
            tap Language/Next
            expect text Language/Value "日本語"
            tap Language/Next
            expect text Language/Value "繁體中文"
            tap Language/Previous
            tap Language/Previous
            tap Language/Previous
            expect text Language/Value "English"
            tap Language/Previous
            expect text Language/Value "العربية"
            tap Language/Next
            expect text Apply/Label "Apply")play");
}

TEST_F(SignIn, TwoHomesMeetInAConflictAndKeepTheLocalSave) {
    PlayApart();
    Launch();
    Play(R"(until shown Launcher/Conflict
            expect text Local/Stamp/Device "first"
            expect text Remote/Stamp/Device "second"
            tap Sides/Remote/Choose
            wait 0.4
            expect text Confirmation/Window/Banner/Title "In the cloud"
            tap Confirmation/Window/Cancel)");
    Choose("Local");
    Play("until scene MainMenu");
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 111);
    EXPECT_EQ(CoinsIn(SlotFile()), 111);
    EXPECT_EQ(Logged("ResolveConflict operation"), 1);
}

TEST_F(SignIn, TwoHomesMeetInAConflictAndKeepTheRemoteSave) {
    PlayApart();
    Launch();
    Play("until shown Launcher/Conflict");
    Choose("Remote");
    Play("until scene MainMenu\nquit\nexpect save /_currencies/0 == 222");
    EXPECT_EQ(CoinsIn(SlotFile()), 222);
}

TEST_F(SignIn, WhenOneSideIsDamagedTheOtherIsKeptWithoutAsking) {
    ExpectError("Failed to decode player save");
    PlayApart();
    Files::Write(Home() + "/publisher/player/" + CloudSave::DefaultCloudSaveSlotId + ".unsent", "{ broken");
    Launch();
    Run(6);
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 222);

    Files::Write(SlotFile(), "[]");
    SaveWithCoins(333);
    Run(1);
    EXPECT_FALSE(IsShown("Launcher/Conflict"));
    EXPECT_EQ(CoinsIn(SlotFile()), 333);
}

// Neither a slot that holds no save, nor one that is not even JSON, is taken; each is kept before a save writes over
// it.
TEST_F(SignIn, ADamagedSlotFallsBackOnTheFileAndIsKept) {
    ExpectError("Failed to decode player save");
    for (const char* content : {"not a save", "{}"}) {
        MoveTo("first");
        Files::Write(SlotFile(), content);
        PutSaveInHome();
        Launch();
        Run(1);
        EXPECT_EQ(Save().GetCurrencyValue(Coins), 240) << content;
        SaveWithCoins(5);
        Play("quit");
    }
    EXPECT_EQ(Files::Read(Home() + "/player.cloud.damaged"), "not a save");
    EXPECT_EQ(Files::Read(Home() + "/player.cloud.damaged2"), "{}");
    EXPECT_EQ(CoinsIn(SlotFile()), 5);
}

TEST_F(SignIn, ADamagedFileIsKeptWhenTheCloudsSaveIsTaken) {
    ExpectError("cannot be read");
    StartAtHub();
    SaveWithCoins(7);
    Play("quit");
    Files::Write(SaveFile::PathFor("player"), "{ cut");
    MoveTo("first");
    Launch();
    Run(3);
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 7);
    EXPECT_EQ(Files::Read(SaveFile::PathFor("player") + ".damaged"), "{ cut");
}

// A kill after the file is written, before the slot is, leaves the slot behind: the next start keeps the file and
// sends it. Had another device written the slot meanwhile, the player chooses.
TEST_F(SignIn, AFileNewerThanTheSlotIsKeptAndSentUnlessAnotherDeviceHasWrittenTheSlot) {
    StartAtHub();
    SaveWithCoins(5);
    Play("quit");
    const auto saveLater = [](int coins) {
        auto save = SaveFile::FromJson(Files::Read(SaveFile::PathFor("player")));
        save->SetCurrency(Coins, coins);
        Json json = SaveFile::Snapshot(*save);
        json["_lastModifiedDate"] = json.At("_lastModifiedDate").AsInteger() + 10'000'000;
        Files::Write(SaveFile::PathFor("player"), json.Dump(true));
    };
    saveLater(8);
    MoveTo("first");
    LaunchToHub();
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 8);
    Run(1);
    EXPECT_EQ(CoinsIn(SlotFile()), 8);
    EXPECT_FALSE(IsShown("Launcher/Conflict"));
    Play("quit");

    saveLater(9);
    MoveTo("second");
    LaunchToHub();
    SaveWithCoins(20);
    Play("quit");
    MoveTo("first");
    Launch();
    Play("until shown Launcher/Conflict");
    Choose("Local");
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 9);
    Run(1);
    EXPECT_EQ(CoinsIn(SlotFile()), 9);
}

// Dates cannot tell the newer copy once a clock has been set back; the record of the last sync can. Whichever copy
// gives way is kept beside the save.
TEST_F(SignIn, AClockSetBackCannotMakeTheOlderCopyWin) {
    constexpr int64_t Day = 24 * 3600 * 10'000'000LL;
    StartAtHub();
    SaveWithCoins(5);
    Play("quit");
    // Killed between the file's write and the slot's, with the clock a day behind.
    auto save = SaveFile::FromJson(Files::Read(SaveFile::PathFor("player")));
    save->SetCurrency(Coins, 8);
    Json json = SaveFile::Snapshot(*save);
    json["_lastModifiedDate"] = json.At("_lastModifiedDate").AsInteger() - Day;
    Files::Write(SaveFile::PathFor("player"), json.Dump(true));
    MoveTo("first");
    LaunchToHub();
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 8);
    Run(1);
    EXPECT_EQ(CoinsIn(SlotFile()), 8);
    EXPECT_EQ(CoinsIn(Home() + "/player.cloud.replaced"), 5);
    Play("quit");

    // Another device, its clock two days behind, plays on from there.
    MoveTo("second");
    Application::ShiftClock(-2 * Day);
    LaunchToHub();
    SaveWithCoins(20);
    Play("quit");
    MoveTo("first");
    LaunchToHub();
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 20);
    EXPECT_EQ(CoinsIn(Home() + "/player.qgv.replaced"), 8);
}

// Root opens any file whatever its mode, so for a while the game's thread opens files as somebody who may not.
class OpenedAsNobody {
public:
    OpenedAsNobody() { setfsuid(65534); }
    ~OpenedAsNobody() { setfsuid(0); }
};

// A save that is there but may not be opened is no damaged one: the player is told, and nothing is written over it
// until they choose to try again or to start without it.
TEST_F(SignIn, ASaveThatCannotBeOpenedIsLeftAsItIsUntilThePlayerChooses) {
    StartAtHub();
    SaveWithCoins(7);
    Play("quit");
    const std::string path = SaveFile::PathFor("player");
    const std::string bytes = Files::Read(path);
    // Everything else that somebody may read.
    Files::FinishWrites();
    namespace fs = std::filesystem;
    for (std::string folder = Home(); folder.size() > 1; folder = fs::path(folder).parent_path())
        fs::permissions(folder, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(Home()))
        fs::permissions(entry, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto untouched = [&] {
        Files::FinishWrites();
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::none);
        EXPECT_EQ(Files::Read(path), bytes);
        EXPECT_FALSE(Files::IsTaken(path + ".damaged"));
    };

    for (const char* choice : {"Ok", "Cancel"}) {
        MoveTo("first");
        {
            const OpenedAsNobody nobody;
            Launch();
            Play("until shown Dialog/Window/Cancel within 10\nwait 2");
            EXPECT_EQ(Logged("cannot be opened"), 1);
            EXPECT_THAT(FindObject("Dialog/Window/Message/Description")->GetComponent<Label>()->Text(),
                        testing::HasSubstr(path));
            GlobalStatsManager::SaveGame();
            Play("wait 1");
        }
        untouched();
        // Now that it may be read, the player tries again; or starts without it, and it is kept aside.
        Play(std::string("tap Dialog/Window/") + choice + "\nuntil scene MainMenu within 20");
        EXPECT_EQ(Save().GetCurrencyValue(Coins), 7) << choice;
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), bytes);
}

TEST_F(SignIn, AConflictDuringPlayReloadsOnlyForTheRemoteSaveAndNeverUploadsTheLoser) {
    StartAtHub();
    const auto live = GlobalStatsManager::LoadedSave();
    const auto clash = [&](std::string_view otherDevice) {
        Files::Write(SlotFile(), otherDevice);
        SaveWithCoins(5);
        SaveWithCoins(6);
        Play("until shown Launcher/Conflict");
    };

    // A new game's culture is "null", which must not keep it from being shown.
    PlayerSave fresh;
    fresh.NewGame();
    clash(SaveFile::ToJson(fresh, false));
    Choose("Local");
    EXPECT_EQ(GlobalStatsManager::LoadedSave(), live);
    EXPECT_EQ(CoinsIn(SlotFile()), 6);

    clash(FirstStageWon());
    KvxHandler::Instance()->SelectRemoteSave();
    for (int frame = 0; frame < 10; ++frame, Step()) GlobalStatsManager::SaveGame();
    Play("until scene MainMenu");
    EXPECT_EQ(Save().GetCurrencyValue(Coins), 240);
    EXPECT_EQ(CoinsIn(SlotFile()), 240);
}

TEST_F(SignIn, SwitchingProfileLetsNothingOfTheOldSaveThrough) {
    StartAtHub();
    SaveWithCoins(777);
    Publisher::SwitchProfile("guest");
    for (int frame = 0; frame < 20; ++frame, Step()) GlobalStatsManager::SaveGame();
    Play("until shown Window/Apply\nwait 1");
    EXPECT_EQ(KvxHandler::CurrentProfileName(), "guest");
    EXPECT_NE(CoinsIn(SlotFile("guest")), 777);
    EXPECT_NE(CoinsIn(SaveFile::PathFor("guest")), 777);
    EXPECT_EQ(CoinsIn(SaveFile::PathFor("player")), 777);
}

TEST_F(SignIn, SwitchingToAProfileThatHasNotSeenTheOptionsTakesTheMenuAway) {
    Files::Write(SaveFile::PathFor("guest"), "{}");
    StartAtHub();
    Publisher::SwitchProfile("guest");
    Play("until shown Window/Apply\nwait 1");
    EXPECT_FALSE(Scenes::IsLoaded("MainMenu"));
    Play("tap Window/Apply\nuntil scene Intro");
}

TEST_F(SignIn, SigningOutWaitsInTheLauncher) {
    StartAtHub();
    Publisher::SwitchProfile("");
    Run(5);
    EXPECT_EQ(Scenes::ActiveName(), "KvxLauncher");
    Publisher::SwitchProfile("player");
    Play("until scene MainMenu");
}

TEST_F(SignIn, SavesBehindAWriteBecomeOneAndQuittingWaitsForIt) {
    StartAtHub();
    SaveWithCoins(1);
    Step();
    for (int coins : {2, 3, 4}) SaveWithCoins(coins);
    Application::RequestQuit();
    ASSERT_TRUE(RunUntil(Application::HasQuit));
    EXPECT_EQ(Logged("SaveSlot operation result"), 2);
    EXPECT_EQ(CoinsIn(SlotFile()), 4);
}

TEST_F(SignIn, ClearedDataStaysClearedBehindAWriteThatWaitsToBeRetried) {
    MoveTo("first", false);
    StartAtHub();
    SaveWithCoins(777);
    Run(0.2f);
    EndOutage();
    GlobalStatsManager::GenerateNewSaveData();
    Play("until shown Window/Apply");
    EXPECT_NE(Save().GetCurrencyValue(Coins), 777);
}

TEST_F(SignIn, AFailedWriteIsTriedAgainAfterEverLongerWaits) {
    MoveTo("first", false);
    StartAtHub();
    SaveWithCoins(9);
    Run(1.9f);
    EXPECT_EQ(Logged("SaveSlot operation result"), 1);
    Run(4);
    EXPECT_EQ(Logged("SaveSlot operation result"), 2);
    EndOutage();
    Run(0.5f);
    EXPECT_EQ(CoinsIn(SlotFile()), 9);

    CloudSave::Instance()->DeleteRemoteSaveSlot();
    Step(5);
    EXPECT_FALSE(Files::Exists(SlotFile()));
}
}  // namespace
