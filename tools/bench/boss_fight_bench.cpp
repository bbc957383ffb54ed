#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>

#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/system/files.h"

// A boss stage fought by the bot, from a thrifty player's save, with every frame drawn at 1280x720 as the game draws
// it, HUD and all: the frames from the moment the arena shows until the end screen. Each frame is timed whole, its
// step and its drawing, and the draw calls are counted by the renderer.
namespace {

AppSettings Settings(const TemporaryFolder& home) {
    AppSettings settings = AppSettings::Reproducible(home.Path(), "Bench");
    settings.windowSize = {1280, 720};
    return settings;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

void BossFight(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    std::vector<Driver::FrameCost> costs;
    for (auto _ : state) {
        const TemporaryFolder home;
        Application game(Settings(home));
        Driver driver(game);
        // Drawn from the start, as the game is, so that the arena's first frame finds what the cover's frames made.
        driver.DrawFrames();
        driver.RunScript(fmt::format("progress {0}\nstart stage {0}\nuntil scene Gameplay within 30", stage), "boss");
        driver.ForgetFrameCosts();
        driver.RunScript("fight to win within 400", "boss");
        costs = driver.FrameCosts();
        state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    std::vector<double> frames, draws;
    int mostCalls = 0;
    for (const auto& cost : costs) {
        frames.push_back((cost.step + cost.draw) * 1000);
        draws.push_back(cost.draw * 1000);
        mostCalls = std::max(mostCalls, cost.drawCalls);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["most draw calls"] = mostCalls;
    state.counters["frame ms"] =
        std::accumulate(frames.begin(), frames.end(), 0.0) / std::max<size_t>(frames.size(), 1);
    state.counters["frame ms 99%"] = Percentile(frames, 0.99);
    state.counters["slowest frame ms"] = frames.empty() ? 0 : std::ranges::max(frames);
    state.counters["draw ms 99%"] = Percentile(draws, 0.99);
}
// The bosses of the planet, the comet, the star, the satellite and the void.
BENCHMARK(BossFight)->Arg(10)->Arg(21)->Arg(32)->Arg(43)->Arg(44)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
