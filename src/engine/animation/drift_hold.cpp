/*
 * Counts the enabled components in one shared number, so a hold lasts until the last of them is
 * disabled.
 */
#include "engine/animation/drift_hold.h"

#include "engine/core/statics.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(DriftHold) {}

namespace {
struct Holds {
    int enabled = 0;
};
}  // namespace

bool DriftHold::IsHolding() { return Static<Holds>().enabled > 0; }
void DriftHold::OnEnable() { ++Static<Holds>().enabled; }
void DriftHold::OnDisable() { --Static<Holds>().enabled; }
