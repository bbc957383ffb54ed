#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class FlowCommand;

// Plays a story as named blocks of commands (see docs/flowcharts.md). Each command holds its block up until it says to
// continue; several blocks may run side by side. Disabling the flowchart stops them all.
class Flowchart : public Component {
public:
    using Block = std::vector<std::shared_ptr<FlowCommand>>;
    using BlockMap = std::map<std::string, Block, std::less<>>;

    static void Describe(TypeInfo<Flowchart>& type);

    const BlockMap& Blocks() const { return _blocks; }

    // Runs a block up to its first command that waits. False when the block is running already, is unknown (which is
    // logged) or the flowchart is not active.
    bool ExecuteBlock(const std::string& name) { return ExecuteBlockThen(name, {}); }
    // `onFinished` is called after the last command, but not when the block is stopped.
    bool ExecuteBlockThen(const std::string& name, Action<> onFinished);
    void StopAllBlocks();
    bool HasExecutingBlocks() const { return !_runs.empty(); }
    // For tools: each running block as its name and the step it waits on, such as "Start at step 3".
    std::vector<std::string> Waiting() const;

protected:
    void OnDisable() override { StopAllBlocks(); }

private:
    friend class FlowCommand;

    struct Run {
        const Block* block;
        Action<> onFinished;
        size_t next = 0;
        std::shared_ptr<FlowCommand> awaited{};
        // While set, a command that continues only says so, and the loop that entered it goes on.
        bool isAdvancing = false;
        bool isStopped = false;
    };

    void ContinueAfter(const FlowCommand& command);
    void Advance(std::shared_ptr<Run> run);

    BlockMap _blocks;
    std::vector<std::shared_ptr<Run>> _runs;
};
