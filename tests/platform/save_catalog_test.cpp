// The shared save catalogue against a small JSON database on the loopback address.
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "drive/driver.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "platform/saves/save_catalog_screen.h"
#include "progress/save/save_file.h"
#include "progress/services/blocker_service.h"
#include "run/loading/global_loading_manager.h"
#include "support/game_test.h"

namespace {

// Keeps the catalogue at /Saves: GET reads a path, a POST that says PATCH merges into it and one that says DELETE removes.
class Database {
public:
    // The port is bound here and the listening runs on its own thread, since listen_after_bind
    // blocks until the server stops. The loop then waits for the server to be running, so the
    // address is usable as soon as the constructor returns.
    Database() {
        // One request per connection means that no idle connection stays open to hold up the
        // server when it stops.
        _server.set_keep_alive_max_count(1);
        _server.Get(R"(/Saves(.*)\.json)", [this](const auto& request, auto& response) { Answer(request, response); });
        _server.Post(R"(/Saves(.*)\.json)", [this](const auto& request, auto& response) { Answer(request, response); });
        _server.Put(R"(/Saves(.*)\.json)", [this](const auto& request, auto& response) { Answer(request, response); });
        // The system picks a free port, so a fixed one can't clash with something else on the
        // machine.
        const int port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        address = "http://127.0.0.1:" + std::to_string(port);
    }
    ~Database() {
        // The release must come first. A handler may still be waiting in Answer, and the listening
        // thread can't finish, nor be joined, until that handler returns.
        _release.set_value();
        _server.stop();
        _thread.join();
    }

    // The next request with this method and override gets this status and body instead, or no answer at all.
    void Break(std::string what, int status, std::string body = "") {
        const std::scoped_lock lock(_mutex);
        // There is room for one fault, so a second call replaces one that hasn't been used yet.
        _broken = {std::move(what), status, std::move(body)};
    }
    void SetDocument(std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _document = Json::Parse(text);
    }
    Json Document() {
        const std::scoped_lock lock(_mutex);
        // A copy is returned, so the caller can read it after the lock is gone while handlers go
        // on changing the original.
        return _document;
    }
    // "POST PATCH /Saves/.json {...}", raw as they came.
    std::vector<std::string> Requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    std::string address;

private:
    struct Broken {
        std::string what;
        int status = 0;
        std::string body;
    };

    // Runs on the server's threads. One lock covers noting the request and carrying it out, so a
    // test that sees a request in the list can't then read the document as it was before it.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string override = request.get_header_value("X-HTTP-Method-Override");
        const std::string what = request.method + (override.empty() ? "" : " " + override);
        // A unique_lock, because the branch that never answers has to let go early.
        std::unique_lock lock(_mutex);
        _requests.push_back(what + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        if (_broken && _broken->what == what) {
            // Taking the fault out of its slot makes it strike once, so the next matching request
            // works normally.
            const Broken broken = *std::exchange(_broken, std::nullopt);
            if (broken.status == 0) {
                // Waiting with the lock held would block the test's own calls to Requests and
                // Document. The handler then sleeps until the destructor, and the client has to
                // give up by its own time limit.
                lock.unlock();
                _released.wait();
                return;
            }
            response.status = broken.status;
            return response.set_content(broken.body, "application/json");
        }
        // The path below /Saves, by segment, with the slash before ".json" left out.
        std::vector<std::string> path;
        // Cuts 6 characters for "/Saves" and 5 for ".json": "/Saves/Other/.json" has 18, which
        // leaves the 7 of "/Other/", and the next line makes that "/Other".
        std::string rest = request.target.substr(6, request.target.size() - 6 - 5);
        if (rest.ends_with('/')) rest.pop_back();
        for (size_t start = 1; start <= rest.size();) {
            // On the last segment find returns npos, which min turns into the end of the string.
            // The start then passes the size and the loop ends.
            const size_t end = std::min(rest.find('/', start), rest.size());
            // Decoding comes after the split, so an escaped slash stays inside its name: "a%2Fb"
            // is one segment, "a/b". The false keeps a plus sign as it is.
            path.push_back(httplib::detail::decode_url(rest.substr(start, end - start), false));
            start = end + 1;
        }
        Json* node = &_document;
        // A deletion stops one segment early, at the parent that holds the member to erase. A
        // missing segment makes node null, which ends the walk.
        for (size_t i = 0; node && i + (override == "DELETE" ? 1 : 0) < path.size(); ++i) node = node->Find(path[i]);
        if (override == "PATCH") {
            const Json patch = Json::Parse(request.body);
            // The merge is one level deep: each member of the patch replaces the whole value of
            // that name, and members it doesn't name stay. The patched path has to exist already.
            for (const auto& member : patch.AsObject()) (*node)[member.key] = member.value;
        } else if (override == "DELETE") {
            if (node) node->Erase(path.back());
        }
        // Only a plain request gets the node back, and "null" if the path doesn't exist. Without
        // an override a POST or PUT changes nothing here.
        response.set_content(node && override.empty() ? node->Dump() : "null", "application/json");
    }

    httplib::Server _server;
    std::thread _thread;
    // Guards the document, the request list and the pending fault, which the server's threads and
    // the test both use.
    std::mutex _mutex;
    Json _document;
    std::vector<std::string> _requests;
    std::optional<Broken> _broken;
    std::promise<void> _release;
    // A shared future, so that several held requests can wait for the one release. It is declared
    // after the promise because it is initialised from it.
    std::shared_future<void> _released = _release.get_future().share();
};

std::string SaveJson(int bounty) {
    PlayerSave save;
    save.NewGame();
    // Adds the difference to what a new game starts with, so the total is the bounty asked for. If
    // a game started with 100, a bounty of 5 would add -95.
    save.AddCurrency(ECurrencyType::SoftCurrency, bounty - save.GetCurrencyValue(ECurrencyType::SoftCurrency));
    return SaveFile::ToJson(save, false);
}

class SaveCatalog : public GameTest {
protected:
    // The space and the braces make the name differ between JSON, where it stands as it is, and an
    // address, where it becomes Dev%20Box%20%7B1%7D.
    static constexpr const char* Me = "Dev Box {1}";

    SaveCatalog() {
        // The name is set before the restart, so the restarted game runs with it. The database is
        // a member with an initialiser, so it is already listening when its address is written
        // below.
        settings.deviceName = Me;
        Restart();
        WriteAsset("data/Collections/Global Configuration.json",
                   R"({ "type": "GlobalConfiguration", "_saveCatalogAddress": ")" + _database->address + R"(" })");
    }

    void Open(const std::string& document = "{}") {
        _database->SetDocument(document);
        Scenes::Load("SaveManager");
        Step();
        // A short limit lets the requests that never get an answer fail within a fraction of a
        // second.
        Screen().RequestSeconds = 0.3f;
    }
    static SaveCatalogScreen& Screen() { return *FindComponent<SaveCatalogScreen>(); }
    void Play(std::string_view script) { Driver(App()).RunScript(script); }
    // Waits for the catalogue to let go of the input.
    // The answers come in real time, so this lets the frames wait for them.
    void Settle() {
        // At least a millisecond of sleep per frame gives the server real time to answer, and 5000
        // frames put a bound on a wait that would otherwise hang the test.
        for (int frame = 0; frame < 5000 && BlockerService::Instance()->IsBlocking(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(BlockerService::Instance()->IsBlocking());
        Step();
    }
    void List() {
        Play("tap Catalogue/Retrieve/Fetch");
        Settle();
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& view : Screen().Views()) {
            std::string row = view->Owner().Find("Name")->GetComponent<Label>()->Text();
            for (const char* button : {"Use", "Upload", "Delete"}) {
                const auto found = view->Owner().Find(std::string("Buttons/") + button);
                // Both flags are needed: IsActiveSelf tells only an object's own state, so a
                // button can be on while the group around it is off. Such a row is listed without
                // any button.
                if (view->Owner().Find("Buttons")->IsActiveSelf() && found->IsActiveSelf()) row += std::string(" [") + button + "]";
            }
            rows.push_back(row);
        }
        return rows;
    }
    static std::string Popup() { return FindObject("Dialog/Window/Message/Description")->GetComponent<Label>()->Text(); }
    void Upload(const std::string& name) {
        Play("tap Current/SaveRow/Buttons/Upload\nuntil shown Dialog/Window/Input");
        FindComponent<TextInput>()->SetText(name);
        Play("tap Dialog/Window/Ok");
        Settle();
    }

    std::unique_ptr<Database> _database = std::make_unique<Database>();
};

TEST_F(SaveCatalog, TheListingShowsEverySaveWithItsButtonsAndAnUnreadableOneAsCorrupted) {
    // The first name has quotes and braces to test the escaping. The second save is unreadable
    // because its currencies are a string.
    Open(R"({
        "Dev Box {1}": { "say \"hi\" {x}": )" + SaveJson(300) + R"(, "broken": { "_currencies": "none" } },
        "Other": { "a": )" + SaveJson(5) + R"( } })");
    List();
    // This device's saves can be used and deleted, another device's only used, and a corrupted one
    // only deleted.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dev Box {1} - say \"hi\" {x} [Use] [Delete]",
                                                "Dev Box {1} - broken - CORRUPTED [Delete]", "Other - a [Use]"}));
    EXPECT_EQ(_database->Requests(), std::vector<std::string>{"GET /Saves.json"});
    ASSERT_EQ(Screen().Views().size(), 3u);
    EXPECT_EQ(Screen().Views()[0]->Owner().Find("Figures/Bounty/Label")->GetComponent<Label>()->Text(), "x300");
}

TEST_F(SaveCatalog, UsingASaveLoadsRepairsAndSavesItAndGreysItsRow) {
    Open(R"({ "Other": { "rich": )" + SaveJson(777) + R"( } })");
    List();
    Play("tap SaveRow(Clone)/Buttons/Use");
    EXPECT_EQ(Save().GetCurrencyValue(ECurrencyType::SoftCurrency), 777);
    EXPECT_EQ(Save().SaveName(), "rich");
    const auto onDisk = SaveFile::FromJson(Files::Read(SaveFile::PathFor(SaveFile::CurrentProfileName())));
    EXPECT_EQ(onDisk->GetCurrencyValue(ECurrencyType::SoftCurrency), 777);
    // The row in use loses its buttons, so only its name is left.
    EXPECT_EQ(Rows(), std::vector<std::string>{"Other - rich"});
    // The save came from the other device, but the current row names this one.
    EXPECT_EQ(FindObject("Current/SaveRow/Name")->GetComponent<Label>()->Text(), std::string(Me) + " - rich");
}

TEST_F(SaveCatalog, AFirstUploadMakesTheDeviceAndASecondKeepsItsOtherSaves) {
    Open(R"({ "Other": {} })");
    Upload("first");
    Upload("second \"try\"");
    const auto requests = _database->Requests();
    // Each upload makes two requests: a GET that asks whether the device is known, then the patch.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], "GET /Saves/Dev%20Box%20%7B1%7D.json");
    // The device is missing, so the patch goes to the root and carries the device with the save
    // inside it.
    EXPECT_TRUE(requests[1].starts_with(R"(POST PATCH /Saves/.json {"Dev Box {1}":{"first":{)")) << requests[1];
    // Now the device exists, so the patch goes below it and names only the save. A patch of the
    // device at the root would replace it whole and lose "first".
    EXPECT_TRUE(requests[3].starts_with(R"(POST PATCH /Saves/Dev%20Box%20%7B1%7D/.json {"second \"try\"":{)"))
        << requests[3];
    const Json document = _database->Document();
    const Json& mine = document.At(Me);
    EXPECT_TRUE(mine.Find("first") && mine.Find("second \"try\""));
    EXPECT_EQ(Save().SaveName(), "second \"try\"");
    // The rows appear without any listing having been fetched.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dev Box {1} - first", "Dev Box {1} - second \"try\""}));
}

TEST_F(SaveCatalog, DeletingRemovesTheSaveAndItsRowOnly) {
    Open(R"({ "Dev Box {1}": { "a/b": )" + SaveJson(1) + R"(, "keep": )" + SaveJson(2) + R"( } })");
    List();
    Play("tap SaveRow(Clone)/Buttons/Delete\nuntil shown Dialog/Window/Ok\ntap Dialog/Window/Ok");
    Settle();
    // The slash in the name is escaped, or the address would point at a save "b" inside "a".
    EXPECT_EQ(_database->Requests().back(), "POST DELETE /Saves/Dev%20Box%20%7B1%7D/a%2Fb.json");
    EXPECT_FALSE(_database->Document().At(Me).Find("a/b"));
    EXPECT_EQ(Rows(), std::vector<std::string>{"Dev Box {1} - keep [Use] [Delete]"});
}

TEST_F(SaveCatalog, TheGeneralRequestsUseTheirMethodsAndCarryTheirBodies) {
    Open(R"({ "Other": {} })");
    const std::string url = _database->address + "/Saves/Other/.json";
    Screen().StartRoutine(Screen().Patch(url, R"({"a":1})"));
    Screen().StartRoutine(Screen().Post(url, R"({"b":2})"));
    Screen().StartRoutine(Screen().Put(url, R"({"c":3})"));
    for (int frame = 0; frame < 5000 && _database->Requests().size() < 3; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto requests = _database->Requests();
    // The three routines run side by side and may arrive in any order, so the list is sorted
    // before it is compared.
    std::ranges::sort(requests);
    EXPECT_EQ(requests, (std::vector<std::string>{R"(POST /Saves/Other/.json {"b":2})",
                                                  R"(POST PATCH /Saves/Other/.json {"a":1})",
                                                  R"(PUT /Saves/Other/.json {"c":3})"}));
    // Only the patch alters this database. It was merged under the same lock that recorded it, so
    // no further wait is needed.
    EXPECT_EQ(_database->Document().At("Other").At("a").AsInteger(), 1);
}

TEST_F(SaveCatalog, AFailedListingFreesTheInputSaysSoAndCanBeTriedAgain) {
    // The four ways to fail are no answer at all, an error status, JSON that breaks off, and valid
    // JSON that is a list instead of an object.
    const std::pair<int, std::string> failures[] = {{0, ""}, {500, "oops"}, {200, "{\"Dev\": "}, {200, "[1]"}};
    Open(R"({ "Other": { "a": )" + SaveJson(5) + R"( } })");
    for (const auto& [status, body] : failures) {
        _database->Break("GET", status, body);
        List();
        EXPECT_TRUE(Popup().starts_with("Listing the saves failed")) << status << body;
        // The button has to be back after each failure, since the next round and the final listing
        // both tap it.
        EXPECT_TRUE(FindObject("Catalogue/Retrieve/Fetch")) << status << body;
        EXPECT_TRUE(Rows().empty());
        Play("tap Dialog/Window/Ok");
    }
    List();
    EXPECT_EQ(Rows(), std::vector<std::string>{"Other - a [Use]"});
}

TEST_F(SaveCatalog, AFailedUploadOrDeletionChangesNothing) {
    Open(R"({ "Dev Box {1}": { "keep": )" + SaveJson(2) + R"( } })");
    List();
    const std::string name = Save().SaveName();
    // The upload is broken once at its first request and once at its second, and both must give
    // the same message.
    for (const char* broken : {"GET", "POST PATCH"}) {
        _database->Break(broken, 500);
        Upload("lost");
        EXPECT_TRUE(Popup().starts_with("Uploading Dev Box {1}/lost failed: HTTP 500")) << broken;
        Play("tap Dialog/Window/Ok");
    }
    _database->Break("POST DELETE", 0);
    Play("tap SaveRow(Clone)/Buttons/Delete\nuntil shown Dialog/Window/Ok\ntap Dialog/Window/Ok");
    Settle();
    EXPECT_TRUE(Popup().starts_with("Deleting Dev Box {1}/keep failed")) << Popup();

    // Request 0 was the listing. Request 1 is the GET that failed, and request 2 is already the
    // next upload's GET, so no patch was sent after the first failure.
    EXPECT_EQ(_database->Requests()[1], "GET /Saves/Dev%20Box%20%7B1%7D.json");
    EXPECT_EQ(_database->Requests()[2], "GET /Saves/Dev%20Box%20%7B1%7D.json");
    EXPECT_TRUE(_database->Document().At(Me).Find("keep"));
    EXPECT_FALSE(_database->Document().At(Me).Find("lost"));
    EXPECT_EQ(Save().SaveName(), name);
    // The failed deletion leaves the row in place with its buttons.
    EXPECT_EQ(Rows(), std::vector<std::string>{"Dev Box {1} - keep [Use] [Delete]"});
}

class FixSave : public GameTest {};

TEST_F(FixSave, TheRepairSaysWhatItMendedSavesAndThenHidesItsButton) {
    // Locking the first stage gives the repair something to mend, and the report below must name
    // just that.
    Save().GetStageUnlockFromDificulty(1)[0] = false;
    Scenes::Load("FixSave");
    Step();
    Driver(App()).RunScript("tap FixSave/Fix\nwait 0.5");
    // After half a second the save is already written but the button is still there. It has to be
    // gone at 1.1 seconds, and "within 0" allows no further wait.
    EXPECT_TRUE(FindObject("FixSave/Fix"));
    EXPECT_TRUE(Files::Exists(SaveFile::PathFor(SaveFile::CurrentProfileName())));
    Driver(App()).RunScript("wait 0.6\nuntil gone FixSave/Fix within 0");
    EXPECT_EQ(FindObject("FixSave/Fixed/Report")->GetComponent<Label>()->Text(), "start level locked\n");
    EXPECT_TRUE(Save().GetStageUnlockFromDificulty(1)[0]);

    Driver(App()).RunScript("tap FixSave/Header/Close");
    // Closing the screen starts a load, and the test ends there without waiting for it to finish.
    EXPECT_TRUE(GlobalLoadingManager::Instance()->IsLoading());
}

}  // namespace
