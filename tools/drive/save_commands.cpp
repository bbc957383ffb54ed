// The commands that put a save in place and look at it on disk.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

#include "drive/driver.h"
#include "drive/starting_save.h"
#include "engine/core/json.h"
#include "engine/system/files.h"
#include "engine/text/number_format.h"
#include "engine/text/utf8.h"
#include "progress/save/save_file.h"

void WriteStartingSave(const std::string& json) {
    Files::CreateFolders(Application::Settings().home);
    Files::Write(SaveFile::PathFor(Application::Settings().profile), json);
    Files::Write(SaveFile::PathFor(SaveFile::CurrentProfileName()), json);
}

namespace {
const Json& Follow(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw CommandFailed("a pointer begins with /");
    const Json* value = &root;
    for (const std::string& key : Split(pointer.substr(1), '/')) {
        if (value->IsArray()) {
            const int index = ParseInt(key).value_or(-1);
            value = index >= 0 && index < std::ssize(value->Items()) ? &value->Items()[index] : nullptr;
        } else {
            value = value->Find(key);
        }
        if (!value) throw CommandFailed(fmt::format("the save has no \"{}\" there", key));
    }
    return *value;
}

bool Holds(const Json& actual, const std::string& operation, const std::string& word) {
    // A script's quotes are gone by now, so the save's own kind decides whether the word is a text.
    const Json expected = actual.IsString() ? Json(word) : Json::Parse(word);
    const bool equal = actual.IsNumber() ? actual.AsNumber() == expected.AsNumber() : actual == expected;
    if (operation == "==") return equal;
    if (operation == "!=") return !equal;
    if (operation == "<") return actual.AsNumber() < expected.AsNumber();
    if (operation == "<=") return actual.AsNumber() <= expected.AsNumber();
    if (operation == ">") return actual.AsNumber() > expected.AsNumber();
    if (operation == ">=") return actual.AsNumber() >= expected.AsNumber();
    throw CommandFailed(fmt::format("\"{}\" is no comparison", operation));
}

const DriveCommand save("save", [](Driver& driver, Arguments& arguments) {
    driver.RequireNotStarted();
    WriteStartingSave(Files::Read(Driver::InRepository(arguments.Word())));
});

// The save forgets its language, as a new one has none, so that the sign-in takes the system's (--locale).
const DriveCommand forgetCulture("culture system", [](Driver& driver, Arguments&) {
    driver.RequireNotStarted();
    const std::string path = SaveFile::PathFor(Application::Settings().profile);
    if (!Files::Exists(path)) throw CommandFailed("name a save first");
    Json save = Json::Parse(Files::Read(path));
    save["_selectedCultureName"] = Json("null");
    WriteStartingSave(save.Dump());
});

// All that a player leaves in a home: the save, the stored settings, the cloud and what the publisher remembers of it.
// The log and the lock are the game's own and stay behind: a lock written over is no longer the one held.
void CopyHome(const std::string& from, const std::string& to) {
    for (const std::string& file : Files::List(from)) {
        if (!file.ends_with(".log") && file != Application::HomeLockFile)
            Files::Write(to + "/" + file, Files::Read(from + "/" + file));
    }
}

// Another script's player comes back: this game starts from a copy of the home that script kept.
const DriveCommand home("home", [](Driver& driver, Arguments& arguments) {
    driver.RequireNotStarted();
    const std::string folder = Driver::InRepository(arguments.Word());
    if (!Files::IsFolder(folder)) throw CommandFailed("there is no such home: the script that keeps it must run first");
    CopyHome(folder, Application::Settings().home);
    // A script that goes straight into a run skips the sign-in, and reads the save where `save` puts it too.
    const std::string save = SaveFile::PathFor(Application::Settings().profile);
    if (Files::Exists(save)) WriteStartingSave(Files::Read(save));
});

const DriveCommand keepHome("keep home", [](Driver&, Arguments& arguments) {
    const std::string folder = Driver::InRepository(arguments.Word());
    std::filesystem::remove_all(folder);
    Files::CreateFolders(folder);
    CopyHome(Application::Settings().home, folder);
});

// The steps of the writes from now on, one to a line on standard output ("write 3: renamed player.qgv"), or a kill at
// the step of that number, in the middle of whatever the game does then: for the crash tests, which need a kill at
// an exact moment.
std::atomic<int> writeSteps = 0;

void WatchWrites(std::function<void(int number, Files::WriteStep step, const std::string& path)> watch) {
    writeSteps = 0;
    Files::WatchWrites([watch = std::move(watch)](Files::WriteStep step, const std::string& path) {
        watch(++writeSteps, step, path);
    });
}

const DriveCommand watchWrites("watch writes", [](Driver&, Arguments&) {
    WatchWrites([home = Application::Settings().home + "/"](int number, Files::WriteStep step, const std::string& path) {
        const std::string line = fmt::format("write {}: {} {}\n", number,
                                             step == Files::WriteStep::Flushed ? "flushed" : "renamed",
                                             path.starts_with(home) ? path.substr(home.size()) : path);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    });
});

const DriveCommand killAtWrite("kill at", [](Driver&, Arguments& arguments) {
    const int chosen = RoundToInt(arguments.Number());
    WatchWrites([chosen](int number, Files::WriteStep, const std::string&) {
        if (number == chosen) kill(getpid(), SIGKILL);
    });
});

const DriveCommand expectSave("expect save", [](Driver&, Arguments& arguments) {
    const Json saved = Json::Parse(Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName())));
    const Json& actual = Follow(saved, arguments.Word());
    const std::string operation = arguments.Word();
    if (!Holds(actual, operation, arguments.Word())) throw CommandFailed("the save has " + actual.Dump());
});
}  // namespace
