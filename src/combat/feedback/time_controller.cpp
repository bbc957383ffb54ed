/*
 * Changes the global time scale through routines that run on the single controller in the scene. A
 * freeze remembers the number of its own write to the scale, and Thaw compares it to tell whether
 * somebody else has set the scale since.
 */
#include "combat/feedback/time_controller.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "progress/helpers/zephon_constants.h"
#include "utils/collections/singleton.h"

namespace {

constexpr float TransitionSpeed = 1;

Routine SlowingDown() {
    constexpr float Floor = ZephonConstants::SlowMotionFloor;
    while (Time::Scale() > Floor) {
        // Measured in real time, so the slowing does not slow itself: 0.1 real seconds take 0.1
        // off the scale.
        Time::SetScale(Time::Scale() - Time::UnscaledDelta() * TransitionSpeed);
        co_await NextFrame();
        if (Time::Scale() < Floor) Time::SetScale(Floor);
    }
}

Routine SpeedingUp() {
    while (Time::Scale() < 1) {
        Time::SetScale(Time::Scale() + TransitionSpeed);
        co_await NextFrame();
        if (Time::Scale() > 1) Time::SetScale(1);
    }
}

}  // namespace

REGISTER_TYPE(TimeController) {}

Ref<TimeController> TimeController::Instance() { return Singleton<TimeController>::Instance(); }

void TimeController::FreezeFrame() {
    const auto self = Instance();
    // Behind a pause there is nothing to halt, and the thaw would end the pause.
    const bool isPaused = Time::Scale() == 0 && Time::ScaleWrites() != self->_freezeWrite;
    // A scale of 0 that is still our own write is no pause, so a second blow during a freeze
    // starts its wait again.
    if (!isPaused) self->Restart(self->_freezeRoutine, self->Freeze());
}

void TimeController::SlowDown() { Instance()->Restart(Instance()->_slowDownRoutine, SlowingDown()); }

void TimeController::ResetSpeed() { Instance()->Restart(Instance()->_resetRoutine, SpeedingUp()); }

void TimeController::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

Routine TimeController::Freeze() {
    Time::SetScale(0);
    _freezeWrite = Time::ScaleWrites();
    // Scaled seconds would not pass at a scale of 0, and the freeze would never end.
    co_await RealSeconds(ZephonConstants::FreezeFrameTime);
    Thaw();
}

// A pause during the freeze makes a newer write, so the numbers differ and the scale is left to
// it.
void TimeController::Thaw() {
    if (Time::ScaleWrites() == _freezeWrite) Time::SetScale(1);
}

// Disabling may cut the wait short, and the game would then stay halted.
void TimeController::OnDisable() { Thaw(); }
