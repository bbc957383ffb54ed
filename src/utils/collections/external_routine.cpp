/*
 * Starts routines on a single host component, which is made at the first start.
 */
#include "utils/collections/external_routine.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(ExternalRoutine) {}

namespace {
struct RoutineHost {
    Ref<ExternalRoutine> instance;
};
}  // namespace

RoutineHandle ExternalRoutine::StartRoutine(Routine routine) {
    return TryCreateInstance().StartRoutine(std::move(routine));
}

void ExternalRoutine::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

Component& ExternalRoutine::TryCreateInstance() {
    auto& instance = Static<RoutineHost>().instance;
    // The Ref tests false before first use and also once the host has been destroyed, so either
    // case builds a new one.
    if (!instance) {
        const auto host = SceneObject::Create("ExternalRoutine");
        host->KeepAcrossLoads();
        instance = host->AddComponent<ExternalRoutine>();
    }
    return *instance;
}
