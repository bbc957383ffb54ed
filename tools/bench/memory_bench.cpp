#include <benchmark/benchmark.h>

#include <iostream>

#include "drive/driver.h"
#include "drive/process_memory.h"
#include "engine/core/application.h"
#include "engine/system/files.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "progress/save/save_records.h"
#include "shell/tutorials/tutorial_key.h"

// Thirty runs in a row in one game, as a player plays them: from the hub to a stage's pregame screen, into the stage,
// won by the bot, through the end screen and back to the hub, with every frame drawn. Prints the memory resident after
// each run, and how much of the heap is in use; the counters give the first, the last and the most.
namespace {

constexpr int Runs = 30;

constexpr const char* OneRun = R"(open stage 1
until shown Pregame/Safe/Body/Side/Play
wait 0.5
tap Side/Play
until scene Gameplay within 30
fight to win within 300
until shown Rewards/Continue within 60
tap Rewards/Continue
until scene MainMenu within 60
until gone BlockerService(Clone)/Blocker within 30
wait 1)";

void ThirtyRuns(benchmark::State& state) {
    std::vector<double> resident;
    double most = 0;
    for (auto _ : state) {
        const TemporaryFolder home;
        Application game(AppSettings::Reproducible(home.Path(), "Bench"));
        Driver driver(game);
        driver.DrawFrames();
        driver.RunScript("save tests/saves/spare_rifle.qgv\ninclude tests/play/steps/to_hub.play", "runs");
        // Every tutorial seen, so that none covers the way as the runs open more of the game.
        for (const ETutorialKey key : EnumValues<ETutorialKey>()) {
            GlobalStatsManager::GetPlayerSave().Tutorials().Consume(EnumName(key));
        }
        for (int run = 1; run <= Runs; ++run) {
            driver.RunScript(OneRun, fmt::format("run {}", run));
            driver.ForgetFrameCosts();
            resident.push_back(ProcessMemory::StatusMegabytes("VmRSS"));
            most = ProcessMemory::StatusMegabytes("VmHWM");
            const double heap = ProcessMemory::HeapMegabytes();
            std::cerr << fmt::format("after run {:2}: {:.0f} MB resident, {:.1f} MB of heap in use\n", run,
                                     resident.back(), heap);
        }
    }
    state.counters["first run MB"] = resident.front();
    state.counters["last run MB"] = resident.back();
    state.counters["most MB"] = most;
}
BENCHMARK(ThirtyRuns)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
