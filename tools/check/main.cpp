// Loads all content and reports what is wrong with it. Reading reports what a file can get wrong by itself; the rules
// report the rest.
#include "check/rule.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"

// The exit code is 0 if no error was counted, 1 if there was at least one, and 2 if arguments were
// given, since the program takes none.
int main(int argc, char**) {
    if (argc > 1) {
        fmt::print(stderr, "Checks every scene, template and asset of Velmars.\nUsage: velmars-check\n");
        return 2;
    }
    // Declared before the application, so it is destroyed after it and the folder outlasts the
    // game that uses it.
    const TemporaryFolder home;
    int errors = 0;
    const Application game({.home = home.Path(), .headless = true, .seed = 1});
    // Added before the assets, templates and scenes below are loaded, so that errors logged while
    // reading them count as well as those of the rules. Other log levels are not counted.
    Log::AddListener([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });

    const size_t assetCount = Resources::LoadAll<Asset>().size();
    Content content;
    for (const auto& path : Resources::TemplatePaths()) {
        if (const auto root = Resources::LoadTemplate(path))
            content.trees.push_back({"templates/" + path, false, root});
    }
    // Taken before the scenes join the same list, as its size would include them afterwards.
    const size_t templateCount = content.trees.size();
    // Owns the scenes, while the content trees hold plain pointers to them. The objects stay where
    // they are when this vector grows, so the pointers remain valid while the rules run.
    std::vector<std::unique_ptr<SceneObject>> scenes;
    for (const auto& name : Resources::SceneNames()) {
        if (auto scene = World::BuildScene(name)) {
            content.trees.push_back({"scenes/" + name, true, scenes.emplace_back(std::move(scene)).get()});
        }
    }
    CheckRule::RunAll(content);

    fmt::print("{} assets, {} templates, {} scenes: {} errors\n", assetCount, templateCount, scenes.size(), errors);
    return errors == 0 ? 0 : 1;
}
