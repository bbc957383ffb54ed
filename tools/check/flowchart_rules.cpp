/*
 * Registers one rule that walks the blocks of each flowchart in the content, checking the texts of
 * Say commands and the targets of RunBlock commands, and then the name codes of the Speaker
 * assets.
 */
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/flowchart/commands.h"
#include "engine/flowchart/flowchart.h"
#include "engine/flowchart/speaker.h"

namespace {

const CheckRule flowcharts("flowcharts", [](const Content& content) {
    content.ForEach<Flowchart>([](const std::string& file, Flowchart& chart) {
        for (const auto& [name, block] : chart.Blocks()) {
            for (const auto& command : block) {
                if (const auto* say = dynamic_cast<const Say*>(command.get())) {
                    DemandTextExpression(file + ": blocks." + name, say->Text());
                }
                // The cast gives null for a command of another type, so run is tested before its
                // block name is read. The target is looked up in the same chart only.
                const auto* run = dynamic_cast<const RunBlock*>(command.get());
                if (run && !chart.Blocks().contains(run->BlockName())) {
                    Log::Error("{}: blocks.{}: there is no block \"{}\"", file, name, run->BlockName());
                }
            }
        }
    });
    for (const auto& speaker : Resources::LoadAll<Speaker>()) {
        DemandTextExpression(speaker->ResourcePath() + ": nameCode", speaker->NameCode());
    }
});

}  // namespace
