/*
 * Hands control back to the flowchart, at once or after a timer in scaled time, which Stop kills
 * before it calls OnStop.
 */
#include "engine/flowchart/flow_command.h"

#include "engine/flowchart/flowchart.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(FlowCommand) {}

void FlowCommand::Continue() {
    if (_chart) _chart->ContinueAfter(*this);
}

void FlowCommand::ContinueIn(float seconds) {
    _timer = Sequence::Create(_chart).AppendInterval(seconds).SetIgnoreTimeScale(false);
    _timer.OnComplete(Bind(this, &FlowCommand::Continue));
}

void FlowCommand::Stop() {
    _timer.Kill();
    OnStop();
}
