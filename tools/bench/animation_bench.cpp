/*
 * Times whole game steps for a crowd of animated objects, and again with the animators off and the
 * parts set directly, so that the gap between the two is the price of animation itself. Each
 * benchmark builds its crowd before the timed loop, which keeps writing the template, starting the
 * application and making the objects out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/system/files.h"

// What it costs to keep a crowd walking.
namespace {

constexpr float FrameTime = 1.f / 60;
constexpr int CrowdSize = 100;

// Nothing in these benchmarks sets "Hit", so the crowd stays in its walk.
constexpr const char* Walker = R"({
  "components": { "Animator": { "controller": {
    "clips": {
      "Walk": { "loop": true, "length": 0.4, "Body:y": [0, 0.06, 0, 0.06, 0], "Body:rotation": [0, 5, 0, -5, 0],
                "Body:scale": [1, [0.95, 1.05], 1, [0.95, 1.05], 1], "Head:rotation": [3, -3, 3],
                "Left:position": [[0.1, 0], [0, 0.1], [-0.1, 0], [0.1, 0]],
                "Right:position": [[-0.1, 0], [0.1, 0], [0, 0.1], [-0.1, 0]] },
      "Hit": { "Body:x": 0.1 } },
    "transitions": [{ "to": "Hit", "when": "Hit" }, { "from": "Hit", "to": "Walk" }] } } },
  "children": [{ "name": "Body" }, { "name": "Head" }, { "name": "Left" }, { "name": "Right" }] })";

struct Crowd {
    Crowd() : game(Settings()) {
        for (int i = 0; i < CrowdSize; ++i) walkers.push_back(Instantiate(Resources::LoadTemplate("walker")));
    }

    AppSettings Settings() const {
        Files::Write(home.Path() + "/templates/walker.json", Walker);
        AppSettings settings;
        settings.home = home.Path();
        settings.headless = true;
        // The temporary home is also an asset folder, which is how LoadTemplate finds the walker
        // written above.
        settings.assetFolders = {home.Path(), Application::DataFolder() + "/assets"};
        return settings;
    }

    // The order of these members matters: Settings writes into the folder while the application is
    // being constructed, so the folder must come first. Destruction runs the other way, walkers
    // first and folder last.
    TemporaryFolder home;
    Application game;
    std::vector<Ref<SceneObject>> walkers;
};

void Animate(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.game.Step(FrameTime);
}
BENCHMARK(Animate)->Unit(benchmark::kMicrosecond);

// The same parts moved by hand, with no curves to follow.
void AnimateFloor(benchmark::State& state) {
    Crowd crowd;
    for (const auto& walker : crowd.walkers) walker->GetComponent<Animator>()->SetEnabled(false);
    float phase = 0;
    for (auto _ : state) {
        phase = Repeat(phase + FrameTime, 1);
        for (const auto& walker : crowd.walkers) {
            // Children are reached by their order in the template: 0 is the body, 1 the head, 2
            // and 3 the left and right parts. The writes match the clip's curves: three positions,
            // two rotations and one scale.
            for (const int part : {0, 2, 3}) walker->ChildList()[part]->SetLocalPosition(Vec2(phase));
            for (const int part : {0, 1}) walker->ChildList()[part]->SetLocalEulerAngles({0, 0, phase});
            walker->ChildList()[0]->SetLocalScale(Vec3(phase));
        }
        crowd.game.Step(FrameTime);
    }
}
BENCHMARK(AnimateFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
