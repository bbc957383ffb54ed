#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/graphics/screen.h"
#include "engine/system/files.h"

// A screen that the player leaves standing, as a real window shows it: 60 frames a second at 1280x720, each stepped,
// drawn where it changed and then slept out. What counts is the CPU of the whole game, the rasteriser's threads
// included, for each second of wall time, and how many of the frames needed drawing.
namespace {

constexpr int FramesPerSecond = 60;
constexpr int Seconds = 5;

const char* const ToHub = "save tests/saves/first_stage_won.qgv\ninclude tests/play/steps/to_hub.play\nwait 1\n";

struct StillScreen {
    const char* name;
    const char* script;  // After the hub.
};
const StillScreen Screens[] = {
    {"hub", ""},
    {"map", "key Return\nuntil shown AreaMaps/Planet/Board/Stages/2 within 5\n"},
    {"options", "tap Dock/Options\nuntil shown Window/Close within 5\n"},
    {"popup", "tap Publisher/AccessButton\nuntil shown Profiles/Window/Close within 5\n"},
    {"pause", "start stage 2\nuntil scene Gameplay within 30\nwait 3\ntap Hud/Pause/Safe/Open\n"},
};

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void StillFrames(benchmark::State& state) {
    const StillScreen& screen = Screens[state.range(0)];
    state.SetLabel(screen.name);
    for (auto _ : state) {
        const TemporaryFolder home;
        AppSettings settings = AppSettings::Reproducible(home.Path(), "Bench");
        settings.windowSize = {1280, 720};
        Application game(settings);
        Driver driver(game);
        driver.DrawFrames();
        driver.RunScript(std::string(ToHub) + screen.script + "wait 2", screen.name);

        using Clock = std::chrono::steady_clock;
        const int drawnBefore = Screen::FramesDrawn();
        const double cpuBefore = ProcessSeconds();
        const auto start = Clock::now();
        auto due = start;
        for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) {
            driver.Step();
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FramesPerSecond));
            std::this_thread::sleep_until(due);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["cores"] = (ProcessSeconds() - cpuBefore) / wall;
        state.counters["frames drawn"] = Screen::FramesDrawn() - drawnBefore;
        state.counters["frames"] = Seconds * FramesPerSecond;
    }
}

}  // namespace

BENCHMARK(StillFrames)->DenseRange(0, std::size(Screens) - 1)->Unit(benchmark::kSecond)->Iterations(1);
