#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/system/files.h"

// A fresh headless game with its own home folder, a fixed seed and a clock that starts on 2026-01-05 at 10:00. It has
// the real assets, but no scene is loaded. Any logged error that the test did not announce fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Run(float seconds);
    // Steps until the condition holds; false if it has not within the time.
    bool RunUntil(const Callback<bool()>& condition, float seconds = 10);
    // Ends the game and starts another on the same home, with `settings` as they are now.
    void Restart();

    // Makes a live object from JSON in the form of a template.
    Ref<SceneObject> Build(std::string_view json);
    // Adds a file, such as "templates/crate.json", that hides any real asset of that name.
    void WriteAsset(const std::string& relativePath, std::string_view text);
    // Announces errors holding this text. The test fails if none comes, before or after this call.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
    Application& App() { return *_application; }
    const std::string& Home() const { return settings.home; }

    AppSettings settings;

private:
    TemporaryFolder _folder;
    std::vector<std::string> _errors;
    std::vector<std::string> _expectedErrors;
    std::unique_ptr<Application> _application;
};
