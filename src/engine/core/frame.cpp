/*
 * Files plain functions under their phase when a FrameHook is constructed, and runs a phase's
 * functions by ascending order.
 */
#include "engine/core/frame.h"

#include <map>

#include "engine/core/log.h"

namespace {
std::multimap<int, void (*)()>& HooksOf(Phase phase) {
    // Built on the first call, so that a hook declared as a global in another file can register
    // during start-up.
    static std::multimap<int, void (*)()> hooks[static_cast<int>(Phase::Draw) + 1];
    return hooks[static_cast<int>(phase)];
}
}  // namespace

FrameHook::FrameHook(Phase phase, int order, void (*run)()) { HooksOf(phase).emplace(order, run); }

void FrameHook::Run(Phase phase) {
    for (const auto& [order, run] : HooksOf(phase)) Guarded({}, run);
}
