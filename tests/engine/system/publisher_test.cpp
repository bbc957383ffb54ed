/*
 * Exercises the publisher services frame by frame: user checks, profiles, cloud slots, the
 * analytics log, web links and locale names. Slot requests hand back a pending answer that is
 * finished only after a step, so tests pass them through one awaiting helper. A profile's slots
 * lie in a folder of its own name under the cloud setting, and tests write files or links there
 * directly to play another device. After a profile switch a step must pass before slots are asked
 * for.
 */
#include "engine/system/publisher/publisher.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/system/browser.h"
#include "engine/system/files.h"
#include "engine/system/publisher/analytics.h"
#include "engine/system/publisher/cloud_slots.h"
#include "support/engine_test.h"

namespace {

// Each notice adds a word and a space in order of arrival, so comparing the whole text also
// catches repeated or missing notices.
struct Notices : PublisherEventReceiver {
    void OnUiVisible() override { heard += "visible "; }
    void OnUiHidden() override { heard += "hidden "; }
    void OnUserStateChange(const PublisherState& state) override {
        heard += state.currentProfile ? state.currentProfile->gamerProfileId + " " : "nobody ";
    }

    std::string heard;
};

class PublisherTest : public EngineTest {
protected:
    // Expects the answer to be open at first and ready exactly one frame later. The first check is
    // no ASSERT because those can only be used in functions that return void.
    SlotResult Await(const Pending<SlotResult>& answer) {
        EXPECT_FALSE(answer.IsDone());
        Step(1);
        return answer.Result();
    }

    // Does what another home that shares the cloud folder would.
    static void WriteFromElsewhere(const std::string& content) {
        // Goes round CloudSlots, so this home does not know that the content has changed.
        Files::Write(Application::Settings().cloud + "/player/save.slot", content);
    }

    std::shared_ptr<Notices> Listen() {
        auto notices = std::make_shared<Notices>();
        Publisher::RegisterEventReceiver(notices);
        return notices;
    }
};

TEST_F(PublisherTest, AUserCheckIsAnsweredOnceOnALaterFrame) {
    const auto notices = Listen();
    Publisher::CheckUser();
    EXPECT_EQ(notices->heard, "");
    // Three frames rather than one leave room for a second answer, which would make the text
    // "player player ".
    Step(3);
    EXPECT_EQ(notices->heard, "player ");
}

TEST_F(PublisherTest, SlotsAreKeptPerProfileAndCanBeDeleted) {
    EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::UnknownSlotId);
    EXPECT_EQ(Await(CloudSlots::Write("save", R"({"n":1})")).status, SlotStatus::Ok);
    // Overwriting what this home itself wrote last is no conflict.
    EXPECT_EQ(Await(CloudSlots::Write("save", R"({"n":2})")).status, SlotStatus::Ok);
    EXPECT_EQ(Await(CloudSlots::ListIds()).slotIds, std::vector<std::string>{"save"});

    // "guest" must see none of the player's slots, and switching back must find them as they were
    // left.
    Publisher::SwitchProfile("guest");
    Step(1);
    EXPECT_TRUE(Await(CloudSlots::ListIds()).slotIds.empty());
    EXPECT_EQ(Publisher::ProfileIds(), (std::vector<std::string>{"guest", "player"}));

    Publisher::SwitchProfile("player");
    Step(1);
    EXPECT_EQ(Await(CloudSlots::Read("save")).content, R"({"n":2})");
    EXPECT_EQ(Await(CloudSlots::Delete("save")).status, SlotStatus::Ok);
    EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::UnknownSlotId);
}

TEST_F(PublisherTest, WritingOverUnreadContentIsAConflictUntilASideIsChosen) {
    for (const auto& [resolution, kept] :
         {std::pair(ConflictResolution::KeepLocal, "mine"), std::pair(ConflictResolution::KeepRemote, "theirs")}) {
        // First over a slot that this home has never seen, then over one that it has.
        WriteFromElsewhere("theirs");
        // A braced list is evaluated from left to right, so the write comes first. The read after
        // it must report the same open conflict rather than pick a side.
        for (const SlotResult& result : {Await(CloudSlots::Write("save", "mine")), Await(CloudSlots::Read("save"))}) {
            // Stops here on failure, since the next lines dereference the conflict.
            ASSERT_EQ(result.status, SlotStatus::SlotConflict);
            EXPECT_EQ(result.conflict->local, "mine");
            EXPECT_EQ(result.conflict->remote, "theirs");
        }
        EXPECT_EQ(Await(CloudSlots::ResolveConflict("save", resolution)).status, SlotStatus::Ok);
        EXPECT_EQ(Await(CloudSlots::Read("save")).content, kept);
        // Once resolved, the slot takes writes again. This one also sets up the second round,
        // where "theirs" replaces a "later" that this home has seen.
        EXPECT_EQ(Await(CloudSlots::Write("save", "later")).status, SlotStatus::Ok);
    }
}

TEST_F(PublisherTest, WhatCouldNotBeSentIsSentByTheNextRead) {
    const std::string obstacle = Application::Settings().cloud + "/player";
    // A plain file holds the place of the profile's folder, so the folder cannot be made and the
    // write fails.
    Files::Write(obstacle, "a file where the folder should be");
    EXPECT_EQ(Await(CloudSlots::Write("save", "progress")).status, SlotStatus::IoError);
    Files::Delete(obstacle);
    // The cloud is empty now, so "progress" can only come from what the failed write kept at home.
    EXPECT_EQ(Await(CloudSlots::Read("save")).content, "progress");
}

// The cloud folder may be shared, so what lies there is no slot unless the game can have written it.
TEST_F(PublisherTest, OnlyPlainNamedSlotsThatHoldAnObjectAreListed) {
    const std::string folder = Application::Settings().cloud + "/player/";
    // Only the first entry qualifies. The others fail in turn by content that is no object, a
    // percent-coded "..", spaces and brackets in the name, a foreign ending, and a folder in place
    // of a file.
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"save.slot", "{}"},
             {"AAAA.slot", "hello"},
             {"%2e%2e.slot", "{}"},
             {"save (conflicted copy).slot", "{}"},
             {"notes.txt", "{}"},
             {"folder.slot/inside.slot", "{}"}}) {
        Files::Write(folder + name, content);
    }
    EXPECT_EQ(Await(CloudSlots::ListIds()).slotIds, std::vector<std::string>{"save"});
    // The slot "save" holds "{}", which has no "mine", so this filter drops the one slot that was
    // listed.
    CloudSlots::AcceptOnly([](const Json& content) { return content.Find("mine"); });
    EXPECT_TRUE(Await(CloudSlots::ListIds()).slotIds.empty());
    // The filter is set for the class as a whole and not for one call, so it is lifted with an
    // empty function.
    CloudSlots::AcceptOnly({});
    EXPECT_EQ(Await(CloudSlots::Write("%2e%2e", "{}")).status, SlotStatus::InvalidSlotId);
}

// A link planted in a shared folder must not take the game's reads and writes elsewhere; the cloud folder itself may
// be a link.
TEST_F(PublisherTest, LinksOutOfTheFoldersAreNotFollowed) {
    const TemporaryFolder outside;
    const std::string elsewhere = outside.Path() + "/slot";
    Files::Write(elsewhere, R"({"theirs":1})");
    const std::string cloud = Application::Settings().cloud + "/player";
    Files::CreateFolders(cloud);
    std::filesystem::create_symlink(elsewhere, cloud + "/save.slot");
    EXPECT_TRUE(Await(CloudSlots::ListIds()).slotIds.empty());
    EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::UnknownSlotId);
    // Reading moved the link itself aside, not its target. That frees the name, so the write below
    // makes a real file there.
    EXPECT_TRUE(std::filesystem::is_symlink(cloud + "/save.slot.damaged"));
    EXPECT_EQ(Await(CloudSlots::Write("save", R"({"mine":1})")).status, SlotStatus::Ok);
    EXPECT_EQ(Files::Read(elsewhere), R"({"theirs":1})");

    // Now the profile's folder itself is the link, first in the cloud and then at home. Both
    // directions must fail, and the target must still hold nothing but "slot".
    for (const std::string& folder : {cloud, Home() + "/publisher/player"}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory_symlink(outside.Path(), folder);
        EXPECT_EQ(Await(CloudSlots::Write("save", R"({"mine":2})")).status, SlotStatus::IoError) << folder;
        EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::IoError) << folder;
        EXPECT_EQ(Files::List(outside.Path()), std::vector<std::string>{"slot"}) << folder;
        // Removes the link alone; the folder it points to stays for the next round.
        std::filesystem::remove(folder);
    }

    // The new setting is followed by a restart. "linked" points back to the outside folder, so
    // "linked/player/save.slot" turns up there as "player/save.slot".
    settings.cloud = outside.Path() + "/linked";
    std::filesystem::create_directory_symlink(outside.Path(), settings.cloud);
    Restart();
    EXPECT_EQ(Await(CloudSlots::Write("save", R"({"mine":3})")).status, SlotStatus::Ok);
    EXPECT_EQ(Files::Read(outside.Path() + "/player/save.slot"), R"({"mine":3})");
}

// A slot that is no file, or too large for a save, is set aside and reads as none.
TEST_F(PublisherTest, ASlotThatIsNoFileIsSetAside) {
    const std::string slot = Application::Settings().cloud + "/player/save.slot";
    Files::CreateFolders(Application::Settings().cloud + "/player");
    // Opening a pipe to read normally waits for a writer, so a read that did not look at the
    // file's type first would hang here.
    ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0);
    EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::UnknownSlotId);
    EXPECT_TRUE(std::filesystem::is_fifo(slot + ".damaged"));
    // One byte over the limit. The name ".damaged" is already taken by the pipe, so this file gets
    // ".damaged2".
    Files::Write(slot, std::string(CloudSlots::LargestSlot + 1, ' '));
    EXPECT_EQ(Await(CloudSlots::Read("save")).status, SlotStatus::UnknownSlotId);
    EXPECT_TRUE(Files::Exists(slot + ".damaged2"));
    // The same limit holds for writing, so the game cannot store a slot that it would later set
    // aside.
    EXPECT_EQ(Await(CloudSlots::Write("save", std::string(CloudSlots::LargestSlot + 1, ' '))).status,
              SlotStatus::TooLarge);
}

TEST_F(PublisherTest, IdsCannotReachOutOfTheirFolder) {
    EXPECT_EQ(Await(CloudSlots::Write("../save", "x")).status, SlotStatus::InvalidSlotId);

    const auto notices = Listen();
    // A profile id that would climb out of the folder leaves no profile at all, and slot requests
    // then answer NoProfile.
    Publisher::SwitchProfile("..");
    Step(1);
    EXPECT_EQ(notices->heard, "nobody ");
    EXPECT_EQ(Await(CloudSlots::Write("save", "x")).status, SlotStatus::NoProfile);
}

TEST_F(PublisherTest, AnalyticsEventsAreAppendedOneToALine) {
    // In the raw string "\n" is a JSON escape, so the parsed value holds a real line break. The
    // log has to escape it again, or the first entry would spill over two lines.
    Analytics::SendCustomEvent("level_start", Json::Parse(R"({ "level_id": "a\nb" })"));
    Analytics::SendCustomEvent("level_end", Json::EmptyObject());
    // No step comes before this read: events must be in the file as soon as the call returns.
    const std::string log = Files::Read(Analytics::LogFile());
    const size_t lineEnd = log.find('\n');
    const Json first = Json::Parse(log.substr(0, lineEnd));
    EXPECT_EQ(first.At("data").At("level_id").AsString(), "a\nb");
    EXPECT_EQ(first.At("time").AsString(), "2026-01-05T10:00:00");
    // The rest starts with the line break itself, which JSON permits as white space before a
    // value.
    EXPECT_EQ(Json::Parse(log.substr(lineEnd)).At("event").AsString(), "level_end");
}

TEST_F(PublisherTest, OnlyWebAddressesAreOpened) {
    // Characters that mean something to a shell are no reason to refuse a web address.
    EXPECT_TRUE(Browser::Open("https://example.org/?a=$(b)"));
    // A local file, a text that looks like a command line option, and nothing at all.
    for (const char* address : {"file:///bin/sh", "--help", ""}) EXPECT_FALSE(Browser::Open(address));
}

TEST(PublisherLocaleTest, SystemLocalesAreSplitIntoLanguageAndCountry) {
    // Either separator works and an encoding suffix is dropped. A bare "zh_TW" gains the script
    // Hant, while a script that is given, as in "zh-Hans-HK", is kept. A missing country stays
    // empty.
    const std::array<const char*, 3> cases[] = {
        {"es-MX", "es", "MX"},      {"es_ES.UTF-8", "es", "ES"},     {"ja", "ja", ""},           {"", "", ""},
        {"zh_TW", "zh-Hant", "TW"}, {"zh-Hans-HK", "zh-Hans", "HK"}, {"zh-Hant", "zh-Hant", ""},
    };
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(PublisherLocale::Parse(name).language, language) << name;
        EXPECT_EQ(PublisherLocale::Parse(name).country, country) << name;
    }
}

}  // namespace
