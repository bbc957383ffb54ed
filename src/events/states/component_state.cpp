/*
 * Registers the component's type without fields, leaving both flags out of its description.
 */
#include "events/states/component_state.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(ComponentState) {}
