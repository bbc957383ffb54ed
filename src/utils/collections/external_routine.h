#pragma once

#include "engine/scene/component.h"

// Runs routines for code that has no active component of its own: plain objects, static functions, hidden screens. The
// host outlives scene loads, so such a routine takes Refs by value and must not use a `this` that may be gone.
class ExternalRoutine final : public Component {
public:
    static void Describe(TypeInfo<ExternalRoutine>& type);

    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& routine);

private:
    static Component& TryCreateInstance();
};
