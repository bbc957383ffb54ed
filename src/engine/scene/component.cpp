/*
 * Passes a component's requests on to the shared Lifecycle and RoutineScheduler, which do the
 * work.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/type.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

std::string Component::DebugName() const {
    return _sceneObject ? fmt::format("{} ({})", Owner().Path(), GetType().name) : TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _enabledSelf = enabled;
    // Before the component has an object only the flag is kept, and a later Refresh reads it.
    if (_sceneObject) Static<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    // Destruction stops the routines before it calls OnDisable and OnDestroy, so one started from
    // those hooks would miss that stop.
    if (!Owner().IsActive() || _isDying) {
        Log::Warning("{}: a routine cannot start on an inactive object", DebugName());
        return {};
    }
    return Static<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::SleepUntil(std::optional<double> time, bool unscaled) {
    Static<Lifecycle>().Sleep(*this, time, unscaled);
}

void Component::Wake() { Static<Lifecycle>().Wake(*this); }
