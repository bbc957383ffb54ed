#pragma once

#include <memory>

#include "engine/animation/tween.h"

class Flowchart;
template <class T>
class TypeInfo;

// One step of a flowchart's block. To add a kind, derive from it, describe its fields and register it; content then
// names the class under "type". Bind(this, ...) is safe in a command, also after its flowchart is gone.
class FlowCommand : public std::enable_shared_from_this<FlowCommand> {
public:
    static void Describe(TypeInfo<FlowCommand>& type);
    virtual ~FlowCommand() = default;

    // Lets the block go on. It does nothing unless the block is waiting for this command.
    void Continue();

protected:
    // Does the work, and calls Continue at once or when the work is done. If it throws, the block goes on.
    virtual void OnEnter() = 0;
    // The block was stopped while it waited for this command.
    virtual void OnStop() {}

    // Continues after scaled seconds, unless the block is stopped first.
    void ContinueIn(float seconds);
    Flowchart& Chart() const { return *_chart; }

private:
    friend class Flowchart;

    void Stop();

    Ref<Flowchart> _chart;
    Tween _timer;
};
