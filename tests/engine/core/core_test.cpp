#include <gmock/gmock.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/message_router.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/system/stored_settings.h"
#include "support/engine_test.h"

namespace {
using CoreTest = EngineTest;

NAMED_ENUM(EMood, calm, cross);

struct Pocket {
    static void Describe(TypeInfo<Pocket>& type) { FIELD(coins); }
    int coins = 3;
};

struct Diary {
    static void Describe(TypeInfo<Diary>& type) {
        FIELD(ticks);
        FIELD(volume);
        FIELD(mood);
        FIELD(flags);
        FIELD(pocket);
    }
    int64_t ticks = 0;
    float volume = 0.1f;
    EMood mood = EMood::cross;
    std::optional<std::vector<bool>> flags;
    std::shared_ptr<Pocket> pocket;
};

TEST_F(CoreTest, ARecordIsWrittenInOrderAndExactly) {
    const Diary diary{.ticks = 639032040000000001};
    EXPECT_EQ(ToJson(diary).Dump(),
              R"({"ticks":639032040000000001,"volume":0.1,"mood":1,"flags":[],"pocket":{"coins":3}})");

    Diary read;
    FromJson(read, Json::Parse(R"({"unknown": 1, "pocket": null})"));
    EXPECT_FALSE(read.flags || read.pocket);
    FromJson(read, Json::Parse(ToJson(diary).Dump(true)));
    EXPECT_TRUE(read.flags && read.pocket);
    EXPECT_EQ(read.ticks, diary.ticks);
    EXPECT_EQ(EnumName(read.mood), "cross");
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

// One bad value costs that value alone: a wrong kind keeps what was there, a number out of range is brought into it.
TEST_F(CoreTest, ASaveRecordRepairsEachBadValueAndSaysSo) {
    Diary read;
    const auto repairs = FromJson(read, Json::Parse(R"({"ticks": 1.5, "volume": -1e300, "mood": "calm",
                                                       "flags": [true, 2, false], "pocket": {"coins": "many"}})"));
    EXPECT_EQ(read.ticks, 1);
    EXPECT_EQ(read.volume, -std::numeric_limits<float>::max());
    EXPECT_EQ(EnumName(read.mood), "cross");
    EXPECT_THAT(*read.flags, testing::ElementsAre(true, false, false));
    EXPECT_EQ(read.pocket->coins, 3);
    EXPECT_THAT(repairs, testing::ElementsAre("ticks was wrong. It was 1.5, the correct is 1",
                                              testing::StartsWith("volume was wrong. It was -1e+300, the correct is -3.4"),
                                              "mood was wrong. It was \"calm\", the correct is 1",
                                              "flags[1] was wrong. It was 2, the correct is false",
                                              "pocket.coins was wrong. It was \"many\", the correct is 3"));
    Pocket small;
    EXPECT_THAT(FromJson(small, Json::Parse(R"({"coins": 2147483648})")),
                testing::ElementsAre("coins was wrong. It was 2147483648, the correct is 2147483647"));
    EXPECT_THAT(FromJson(small, Json::Parse(R"({"coins": -1e308})")), testing::SizeIs(1));
    EXPECT_EQ(small.coins, INT32_MIN);
    EXPECT_THAT([&] { FromJson(small, Json::Parse("[1]")); }, testing::Throws<JsonError>());
}

struct Chest {
    static void Describe(TypeInfo<Chest>& type) {
        FIELD(coins);
        UNKNOWN_FIELDS(later);
    }
    int coins = 0;
    Json later;
};

TEST_F(CoreTest, ARecordThatKeepsUnknownFieldsWritesThemBackUnchanged) {
    Chest chest;
    FromJson(chest, Json::Parse(R"({"_futureField": {"a": [1, 2.5]}, "coins": 4, "zz": null})"));
    EXPECT_EQ(ToJson(chest).Dump(), R"({"coins":4,"_futureField":{"a":[1,2.5]},"zz":null})");
    Chest copy;
    TypeOf<Chest>().Copy(&copy, &chest, {});
    EXPECT_EQ(ToJson(copy), ToJson(chest));
    FromJson(chest, Json::Parse(R"({"coins": 5})"));
    EXPECT_EQ(ToJson(chest).Dump(), R"({"coins":5})");
}

TEST_F(CoreTest, TextIsWrittenEscapedOnlyWhereItMustBe) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain words", R"("plain words")"}, {"say \"hi\"", R"("say \"hi\"")"}, {"a\\b", R"("a\\b")"},
        {"tab\tline\n", R"("tab\tline\n")"}, {"\x01", R"("\u0001")"},           {"caf\u00e9", "\"caf\u00e9\""},
        {"bad \xff", "\"bad \uFFFD\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json(text).Dump(), written) << text;
        const Json object(Json::Members{{text, Json(text)}});
        EXPECT_EQ(object.Dump(), "{" + written + ":" + written + "}") << text;
        if (!text.starts_with("bad")) {
            EXPECT_EQ(Json::Parse(object.Dump()).AsObject().front().key, text);
        }
    }
}

struct Counter : std::enable_shared_from_this<Counter> {
    int Next() { return ++value; }
    int Peek() const { return value; }
    int value = 0;
};

TEST_F(CoreTest, CallbacksAreEqualByOwnerAndMethodAndDoNotKeepTheOwner) {
    auto a = std::make_shared<Counter>();
    const auto b = std::make_shared<Counter>();
    const auto next = Bind(a, &Counter::Next);
    EXPECT_EQ(next, Bind(a, &Counter::Next));
    EXPECT_NE(next, Bind(b, &Counter::Next));
    EXPECT_NE(next, Bind(a, &Counter::Peek));
    const auto lambda = [] { return 1; };
    const auto closure = Bind(lambda);
    EXPECT_EQ(closure, Callback<int()>(closure));
    EXPECT_NE(closure, Bind(lambda));

    EXPECT_EQ(next(), 1);
    a.reset();
    EXPECT_FALSE(next);
    EXPECT_EQ(next(), 0);
}

TEST_F(CoreTest, MessagesReachTheHandlersOfTheCurrentRouter) {
    int sum = 0;
    const auto add = Bind([&](const Pocket& pocket) { sum += pocket.coins; });
    AddHandler(add);
    RaiseMessage(Pocket{1});

    ServiceRegistry::RegisterSingleton<MessageRouter>();
    AddHandler(Bind([&](const Pocket&) {
        AddHandler(add);
        ServiceRegistry::Reset();
    }));
    AddHandler(add);
    RaiseMessage(Diary{});
    RaiseMessage(Pocket{10});
    RaiseMessage(Pocket{100});
    EXPECT_EQ(sum, 10);
}

TEST_F(CoreTest, StaticsMayReenterAndDieWithTheGame) {
    struct Hub {
        int value = 1;
        void Initialize() { ++Static<Hub>().value; }
    };
    EXPECT_EQ(Static<Hub>().value++, 2);
    Restart();
    EXPECT_EQ(Static<Hub>().value, 2);
}

TEST_F(CoreTest, NumbersNeverTrap) {
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(1e30f), INT32_MAX);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 2), 4);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST_F(CoreTest, OneSeedGivesOneSequence) {
    const float first = Random::Value();
    Restart();
    EXPECT_EQ(Random::Value(), first);
    settings.seed = 2;
    Restart();
    EXPECT_NE(Random::Value(), first);
}

TEST_F(CoreTest, SettingsOutliveTheGameAndDamagedOnesAreSetAside) {
    StoredSettings::SetFloat("volume", 0.25f);
    Restart();
    EXPECT_EQ(StoredSettings::GetFloat("volume", 1), 0.25f);
    EXPECT_EQ(StoredSettings::GetString("volume", "none"), "none");

    Files::Write(Home() + "/settings.json", "[1, 2");
    Restart();
    EXPECT_EQ(StoredSettings::GetFloat("volume", 1), 1);
    EXPECT_EQ(Files::Read(Home() + "/settings.json.damaged"), "[1, 2");
}

// Whatever lies where a file should be is refused at once: reading a pipe would wait for a writer for ever, and a
// device would give bytes without end.
TEST_F(CoreTest, OnlyAFileOfTheSizeAskedIsRead) {
    const std::string pipe = Home() + "/pipe", device = Home() + "/device", large = Home() + "/large";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    Files::Write(large, std::string(1000, ' '));
    for (const std::string& path : {pipe, device, Home()}) EXPECT_THROW(Files::Read(path, 1 << 20), UnfitFileError);
    EXPECT_THROW(Files::Read(large, 999), UnfitFileError);
    EXPECT_EQ(Files::Read(large, 1000).size(), 1000u);
    EXPECT_THROW(Files::Read(Home() + "/missing"), FileError);

    for (const std::string& path : {pipe, device, Home() + "/folder"}) {
        Files::CreateFolders(Home() + "/folder");
        EXPECT_TRUE(Files::IsTaken(path));
        EXPECT_EQ(Files::SetAside(path), path + ".damaged");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe + ".damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink(device + ".damaged"));
    EXPECT_EQ(Files::KeepCopy(large, "x"), large + ".damaged");
    EXPECT_EQ(Files::KeepCopy(large, "y"), large + ".damaged2");
    EXPECT_EQ(Files::KeepCopy(large, "x"), large + ".damaged") << "one copy of the same bytes";
}

// What cannot be looked at, under a name too long for the system or in a folder that cannot be entered, is neither
// there nor free: setting a file aside beside it fails at once, where it would look for a free name for ever.
TEST_F(CoreTest, WhatCannotBeLookedAtIsNoFreeName) {
    const std::string longest = Home() + "/" + std::string(NAME_MAX - 4, 'a'), tooLong = longest + "+too-long";
    // Its own temporary file's name would be too long for Write.
    std::ofstream(longest) << "{ cut";
    EXPECT_THROW(Files::IsTaken(tooLong), FileError);
    EXPECT_THROW(Files::SetAside(longest), FileError) << "its .damaged name is too long";
    EXPECT_THROW(Files::KeepCopy(longest, "x"), FileError);
    EXPECT_EQ(Files::Read(longest), "{ cut");

    // A file where a folder should be: nothing can lie below it.
    EXPECT_FALSE(Files::IsTaken(longest + "/below"));

    // A file kept a thousand times is kept no more.
    const std::string kept = Home() + "/kept";
    Files::Write(kept, "");
    Files::Write(kept + ".damaged", "");
    for (int number = 2; number <= 1000; ++number) Files::Write(kept + ".damaged" + std::to_string(number), "");
    EXPECT_THROW(Files::SetAside(kept), FileError);
}

// Asked to end while it is stuck in a frame, as on a disk that does not answer, the game ends all the same, as the
// signal would have ended it. Until then the request is the game's to answer, with a quit that saves.
TEST(RequestToEndDeathTest, AStuckGameEndsAllTheSame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                Application::CatchRequestsToEnd(std::chrono::milliseconds(100));
                raise(signal);
                std::fputs("asked to end\n", stderr);
                while (true) pause();
            },
            testing::KilledBySignal(signal), "asked to end")
            << strsignal(signal);
    }
}

// A game holds its home for as long as it lives, so that a second game cannot write its saves over the first's; the
// lock names the game that holds it.
TEST_F(CoreTest, AGameHoldsItsHome) {
    const std::string lock = Home() + "/" + Application::HomeLockFile;
    try {
        FileLock second(lock);
        ADD_FAILURE() << "a second lock on a held home was taken";
    } catch (const HeldError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(std::to_string(getpid())));
    }
    Restart();
    EXPECT_THROW(FileLock{lock}, HeldError) << "a new game on the same home holds it again";
}

TEST_F(CoreTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    Files::Write(Home() + "/folder/taken/file", "old");
    EXPECT_THROW(Files::Write(Home() + "/folder/taken", "new"), FileError);
    EXPECT_THROW(Files::Read(Home() + "/folder/missing"), FileError);
    EXPECT_THAT(Files::List(Home() + "/folder"), testing::ElementsAre("taken/file"));
}

TEST_F(CoreTest, WritesLeftToTheWriterLandInOrderAndAreToldOnTheAskingThread) {
    const std::string file = Home() + "/later/file";
    const auto asking = std::this_thread::get_id();
    Files::Write(Home() + "/later/taken/file", "");
    std::vector<std::string> heard;
    const auto hear = [&](std::string name) {
        return [&, name](const std::optional<std::string>& error) {
            EXPECT_EQ(std::this_thread::get_id(), asking);
            heard.push_back(name + (error ? " failed" : " written"));
        };
    };
    for (int i = 0; i < 50; ++i) Files::WriteLater(file, std::to_string(i));
    Files::WriteLater(file, "last", hear("last"));
    Files::WriteLater(Home() + "/later/taken", "new", hear("taken"));
    EXPECT_EQ(Files::Read(file), "last");
    EXPECT_THAT(Files::List(Home() + "/later"), testing::ElementsAre("file", "taken/file"));
    EXPECT_THAT(heard, testing::IsEmpty()) << "told only when the game asks";
    Files::FinishWrites();
    EXPECT_THAT(heard, testing::ElementsAre("last written", "taken failed"));
}

// Work on a folder, and additions to a file, take their turn among the writes; whatever reads below that folder waits
// for the work, however long it takes.
TEST_F(CoreTest, WorkLeftToTheWriterKeepsItsTurnAndIsWaitedForBelowItsFolder) {
    const std::string folder = Home() + "/slots";
    std::vector<std::string> heard;
    const auto hear = [&](const std::optional<std::string>& error) { heard.push_back(error.value_or("done")); };
    Files::WriteLater(folder + "/log", "1");
    Files::WorkLater({folder}, [folder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Files::Write(folder + "/made", Files::Read(folder + "/log") + "2");
    }, hear);
    Files::AppendLater(folder + "/log", "3");
    EXPECT_EQ(Files::Read(folder + "/made"), "12");
    EXPECT_EQ(Files::Read(folder + "/log"), "13");

    Files::WorkLater({folder}, [folder] { Files::Read(folder + "/missing"); }, hear);
    Files::AppendLater(folder + "/made/deeper", "x", hear);
    Files::FinishWrites();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "done");
    EXPECT_THAT(heard[1], testing::HasSubstr("cannot open " + folder + "/missing"));
    EXPECT_THAT(heard[2], testing::HasSubstr("made"));
}

// What a kill in the middle of a write leaves goes at the next start, and nothing else: not another program's file,
// nor one that a running game is writing now, nor one outside the game's own folders.
TEST_F(CoreTest, AStartRemovesWhatWritesCutShortLeft) {
    const std::string running = std::to_string(getpid());
    constexpr const char* Gone = "4999999";  // Above any id that Linux gives.
    const std::vector<std::pair<std::string, bool>> files = {
        {fmt::format("player.qgv.velmars-{}.tmp", Gone), true},
        {fmt::format("publisher/player/slot.seen.velmars-{}.tmp", Gone), true},
        {fmt::format("cloud/player/slot.slot.velmars-{}.tmp", Gone), true},
        {fmt::format("settings.json.velmars-{}.tmp", running), false},
        {fmt::format("notes/player.qgv.velmars-{}.tmp", Gone), false},
        // Other programs' files, whatever number they hold.
        {fmt::format("player.qgv.{}.tmp", Gone), false},
        {fmt::format("cloud/player/notes.{}.tmp", Gone), false},
        {"player.qgv.velmars-.tmp", false},
        {"player.qgv.velmars-12a.tmp", false},
        {".velmars-1.tmp", false},
        {"player.qgv", false},
    };
    for (const auto& [file, _] : files) Files::Write(Home() + "/" + file, "{");
    Restart();
    for (const auto& [file, goes] : files) EXPECT_NE(Files::Exists(Home() + "/" + file), goes) << file;
}
}  // namespace
