/*
 * Steps through blocks of commands, with one Run in `_runs` for each block under way. Advance
 * enters commands until one stays awaited; that command's Continue comes back through
 * ContinueAfter, which clears `awaited` and resumes the loop.
 */
#include "engine/flowchart/flowchart.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/flowchart/flow_command.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Flowchart) {
    FIELD_AS("blocks", _blocks);
    METHOD(ExecuteBlock);
    METHOD(StopAllBlocks);
}

bool Flowchart::ExecuteBlockThen(const std::string& name, Action<> onFinished) {
    const auto found = _blocks.find(name);
    if (found == _blocks.end()) {
        Log::Error("{} has no block \"{}\"", DebugName(), name);
        return false;
    }
    // The address identifies the block in `_runs`; entries of a std::map do not move when others
    // are added.
    const Block* block = &found->second;
    if (!Owner().IsActive() || std::ranges::count(_runs, block, &Run::block) > 0) return false;
    Advance(_runs.emplace_back(std::make_shared<Run>(Run{block, std::move(onFinished)})));
    return true;
}

void Flowchart::StopAllBlocks() {
    // `_runs` is emptied first, so a command that calls Continue while being stopped finds no run
    // and nothing goes on.
    for (const auto& run : std::exchange(_runs, {})) {
        run->isStopped = true;
        if (run->awaited) Guarded(Id(), [&] { run->awaited->Stop(); });
    }
}

void Flowchart::ContinueAfter(const FlowCommand& command) {
    const auto run = std::ranges::find(_runs, &command, [](const auto& each) { return each->awaited.get(); });
    if (run == _runs.end()) return;
    (*run)->awaited.reset();
    // A command that continues from within OnEnter is still inside the loop of Advance, which sees
    // the cleared `awaited` and goes on without recursion.
    if (!(*run)->isAdvancing) Advance(*run);
}

void Flowchart::Advance(std::shared_ptr<Run> run) {
    run->isAdvancing = true;
    while (!run->isStopped && !run->awaited && run->next < run->block->size()) {
        // Empty for a command that could not be read.
        const auto command = run->awaited = (*run->block)[run->next++];
        if (!command) continue;
        command->_chart = this;
        try {
            command->OnEnter();
        } catch (const std::exception&) {
            // One faulty command must not leave the player locked in a story scene.
            run->awaited.reset();
            LogCaught(Id());
        }
    }
    run->isAdvancing = false;
    if (run->isStopped || run->awaited) return;
    // Removed before the callback, so `onFinished` may start the same block again.
    std::erase(_runs, run);
    run->onFinished();
}

std::vector<std::string> Flowchart::Waiting() const {
    std::vector<std::string> waiting;
    for (const auto& run : _runs) {
        const auto named = std::ranges::find_if(_blocks, [&](const auto& each) { return &each.second == run->block; });
        // `next` is already past the awaited command, so the one at index 2 reads as step 3.
        waiting.push_back(fmt::format("{} at step {}", named == _blocks.end() ? "?" : named->first, run->next));
    }
    return waiting;
}
