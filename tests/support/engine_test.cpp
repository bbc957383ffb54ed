/*
 * Runs one headless application per test, gathers the errors it logs, and on destruction matches
 * them against the announced texts in both directions. A match means that the error contains the
 * text, so part of a message is enough. Time passes only through Step, in frames of fixed length.
 */
#include "engine_test.h"

#include "engine/assets/tree_builder.h"
#include "engine/core/json.h"

EngineTest::EngineTest() {
    settings = AppSettings::Reproducible(_folder.Path() + "/home", "Test device");
    settings.checkLayouts = true;
    // The test's own folder comes first, and WriteAsset writes to the front one, which is how its
    // files hide real assets.
    settings.assetFolders = {_folder.Path() + "/assets", Application::DataFolder() + "/assets"};
    Restart();
}

EngineTest::~EngineTest() {
    // Ended before the comparison, so that errors logged during shutdown count too.
    _application.reset();
    const auto holds = [](const std::string& error, const std::string& text) { return error.find(text) != error.npos; };
    for (const auto& text : _expectedErrors) {
        if (std::ranges::none_of(_errors, [&](const auto& error) { return holds(error, text); })) {
            ADD_FAILURE() << "No error was logged that holds: " << text;
        }
    }
    // The set reports a repeated error once.
    for (const auto& error : std::set(_errors.begin(), _errors.end())) {
        if (std::ranges::none_of(_expectedErrors, [&](const auto& text) { return holds(error, text); })) {
            ADD_FAILURE() << "Logged error: " << error;
        }
    }
}

void EngineTest::Restart() {
    // The old game must be gone before the new one starts on the same home.
    _application.reset();
    _application = std::make_unique<Application>(settings);
    Log::AddListener([this](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) _errors.push_back(text);
    });
}

// As the driver does, the disk keeps up with the frames, so that a test plays the same on a busy machine.
void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Files::WaitUntilWritten();
        _application->Step(FrameTime);
    }
}

void EngineTest::Run(float seconds) { Step(RoundToInt(seconds / FrameTime)); }

bool EngineTest::RunUntil(const Callback<bool()>& condition, float seconds) {
    // A condition that already holds costs no frame.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

Ref<SceneObject> EngineTest::Build(std::string_view json) {
    return TreeBuilder::BuildLive(Json::Parse(json, Json::RepeatedKeys::Reject), "test");
}

void EngineTest::WriteAsset(const std::string& relativePath, std::string_view text) {
    Files::Write(settings.assetFolders.front() + "/" + relativePath, text);
}
