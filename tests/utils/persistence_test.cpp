/*
 * Checks how values and text reach the disk and come back, through the file adapter, a store
 * rooted in a folder, capsules that each stand for one path, and the JSON formatter. The tests
 * that touch files share a fixture with a temporary folder, and GoogleTest builds a new fixture
 * for each test, so nothing one test writes there reaches the next. Many results are checked by a
 * second route, such as raw file reads or a fresh Serialize, so that a mistake shared by saving
 * and loading would still show.
 */
#include "engine/core/application.h"
#include "engine/system/date_time.h"
#include "engine/system/files.h"
#include "support/engine_test.h"
#include "utils/persistence/binary_file_persistency_adapter.h"
#include "utils/persistence/json_utilities.h"
#include "utils/persistence/persistent.h"

namespace {

class Persistence : public EngineTest {
protected:
    std::string Path(const std::string& name) const { return _folder.Path() + "/" + name; }

    TemporaryFolder _folder;
};

TEST_F(Persistence, TextsComeBackAsTheyWereWritten) {
    EXPECT_EQ(FileAdapter::ReadHasUTF8(Path("missing")), "");
    FileAdapter::SaveHasUTF8(Path("a\\b/save"), "an older and longer save");
    // The shorter text goes over a longer one on purpose: a save that left the old tail in place
    // would fail the next check. The backslash in the path has to come out as a folder separator.
    FileAdapter::SaveHasUTF8(Path("a\\b/save"), "größe 世界");
    EXPECT_EQ(Files::Read(Path("a/b/save")), "größe 世界");
    EXPECT_EQ(Files::List(Path("")), std::vector<std::string>{"a/b/save"});
    // The folder "a" is there by now, but Exists answers for files.
    EXPECT_FALSE(FileAdapter::Exists(Path("a")));

    // The leading byte order mark has to survive as a character, while the lone 0xFF, which is not
    // valid UTF-8, becomes U+FFFD.
    Files::Write(Path("odd"), "\xEF\xBB\xBFx\xFFy");
    EXPECT_EQ(FileAdapter::ReadHasUTF8(Path("odd")), "\uFEFFx\uFFFDy");
}

TEST_F(Persistence, EveryFailureIsReported) {
    EXPECT_THROW(FileAdapter::SaveHasUTF8("bare-name", "x"), std::invalid_argument);
    EXPECT_FALSE(Files::Exists("bare-name"));
    FileAdapter::SaveHasUTF8(Path("folder/file"), "x");
    // A file cannot serve as a folder, a folder cannot be overwritten by a file, and a folder with
    // content is not deleted when the flag is false. The listing afterwards shows that none of
    // these attempts harmed the first file.
    EXPECT_THROW(FileAdapter::SaveHasUTF8(Path("folder/file/below"), "x"), FileError);
    EXPECT_THROW(FileAdapter::SaveHasUTF8(Path("folder"), "x"), FileError);
    EXPECT_THROW(FileAdapter::DeleteDir(Path("folder"), false), FileError);
    EXPECT_EQ(Files::List(Path("")), std::vector<std::string>{"folder/file"});
}

TEST_F(Persistence, AStoreKeepsValuesUnderItsFolder) {
    BinaryFilePersistencyAdapter store(Path("store/"));
    EXPECT_EQ(store.Load<int>("n"), 0);
    store.Save("deep/n", 42);
    store.Save("null", std::optional<std::string>());
    EXPECT_EQ(store.Load<int>("deep/n"), 42);
    EXPECT_EQ(store.LoadOrNew<std::string>("null"), "");
    store.Delete("null");
    store.Delete("null");
    EXPECT_FALSE(store.Exists("null"));
    store.DeleteAll();
    EXPECT_FALSE(Files::Exists(Path("store")));
}

TEST_F(Persistence, AStartValueOnlyFillsAnUnusedPath) {
    // The stored value is false, the same as a bool's default, so a capsule that took "default"
    // for "nothing stored" would wrongly return true.
    FileAdapter::WriteAllBytes(Path("stored"), BinaryAdapter::Serialize(false));
    EXPECT_FALSE(PersistentValue<bool>::At(Path("stored"), true).Get());
    PersistentValue<bool>::At(Path("new"), true);
    EXPECT_EQ(FileAdapter::ReadAllBytes(Path("new")), BinaryAdapter::Serialize(true));

    auto& text = Persistent<std::string>::At(Path("text"), "default");
    EXPECT_EQ(Persistent<std::string>::At(Path("text"), "ignored").Get(), "default");
    text.Set("new");
    EXPECT_TRUE(Files::Exists(Path("text")));
    text.Set(std::nullopt);
    EXPECT_FALSE(Files::Exists(Path("text")));
}

TEST_F(Persistence, AFailedReadOrWriteIsTriedAgain) {
    // The capsule exists before the corrupt file is written, so the throw shows that reading waits
    // for Get, and the next Get shows that a failed read is not remembered.
    const auto check = [](auto& capsule, const std::string& path, auto stored, auto next) {
        Files::Write(path, "corrupt");
        EXPECT_THROW(capsule.Get(), Nrbf::ReadError);
        FileAdapter::WriteAllBytes(path, BinaryAdapter::Serialize(stored));
        EXPECT_EQ(capsule.Get(), stored);

        Files::Delete(path);
        // A folder at the capsule's own path makes the write fail. Get must still give the old
        // value, and the same Set must write once the folder is gone instead of taking the value
        // as already stored.
        Files::CreateFolders(path);
        EXPECT_THROW(capsule.Set(next), FileError);
        EXPECT_EQ(capsule.Get(), stored);
        FileAdapter::DeleteDir(path, false);
        capsule.Set(next);
        EXPECT_EQ(FileAdapter::ReadAllBytes(path), BinaryAdapter::Serialize(next));
    };
    check(PersistentValue<int>::At(Path("number")), Path("number"), 7, 8);
    check(Persistent<std::string>::At(Path("text")), Path("text"), std::string("a"), std::string("b"));
}

TEST(JsonFormatting, KeepsShortContainersOnOneLine) {
    // The limit lies between these two lengths: 39 characters of content stay on one line and 40
    // are split. A container that holds another one is split however short it is, as [[2]] shows.
    const std::string fits = "[" + std::string(39, '1') + "]";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":[1,2]})", "{\n\t\"a\": 1,\n\t\"b\": [ 1, 2 ]\n}"},
        {"{}", "{  }"},
        {"[ [\n1 ],\t[[2]]]", "[\n\t[ 1 ],\n\t[\n\t\t[ 2 ]\n\t]\n]"},
        {R"(["a \" b, c:d","\\", 1])", R"([ "a \" b, c:d", "\\", 1 ])"},
        {fits, "[ " + std::string(39, '1') + " ]"},
        {"[1" + fits.substr(1), "[\n\t" + std::string(40, '1') + "\n]"},
    };
    for (const auto& [raw, formatted] : cases) EXPECT_EQ(JsonUtilities::FormatAsJson(raw, "\t"), formatted);
}

TEST_F(Persistence, JsonDumpsAreNamedAfterTheTime) {
    JsonUtilities::LogToJsonFile("[1]", "before", "after");
    // The name is worked out after the dump, so the clock must give the same file time in both
    // calls.
    const std::string name = "before_" + std::to_string(DateTime::Now().ToFileTime()) + "_after.json";
    EXPECT_EQ(Files::Read(Application::Settings().home + "/JsonDebug/" + name), "[ 1 ]");
}

}  // namespace
