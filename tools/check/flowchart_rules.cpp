#include "check/rule.h"
#include "engine/core/log.h"
#include "engine/flowchart/commands.h"
#include "engine/flowchart/flowchart.h"

namespace {

const CheckRule flowcharts("flowcharts", [](const Content& content) {
    content.ForEach<Flowchart>([](const std::string& file, Flowchart& chart) {
        for (const auto& [name, block] : chart.Blocks()) {
            for (const auto& command : block) {
                const auto* run = dynamic_cast<const RunBlock*>(command.get());
                if (run && !chart.Blocks().contains(run->BlockName())) {
                    Log::Error("{}: blocks.{}: there is no block \"{}\"", file, name, run->BlockName());
                }
            }
        }
    });
});

}  // namespace
