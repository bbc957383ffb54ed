/*
 * Starts a delayed flip of a bool state; the routine shares ownership of the state, so it can
 * finish after the object is gone.
 */
#include "events/states/timed_states.h"

#include "utils/collections/external_routine.h"

namespace {

Routine FlipAfter(std::shared_ptr<BoolState> state, float seconds) {
    co_await Seconds(seconds);
    Flip(*state);
}

}  // namespace

TrueAfterSeconds::TrueAfterSeconds(float defaultBubbleTime) {
    ExternalRoutine::StartRoutine(FlipAfter(_state, defaultBubbleTime));
}

FalseAfterSeconds::FalseAfterSeconds(float defaultBubbleTime) {
    // Set before the routine starts, since the flip only inverts what it finds.
    SetTrue(*_state);
    ExternalRoutine::StartRoutine(FlipAfter(_state, defaultBubbleTime));
}
