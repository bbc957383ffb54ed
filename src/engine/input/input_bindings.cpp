/*
 * Describes the fields of the binding types to the reflection system, one registration for each
 * type.
 */
#include "engine/input/input_bindings.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(ButtonBinding) {
    FIELD(keys);
    FIELD(pad);
}

REGISTER_TYPE(AxisBinding) {
    FIELD(negative);
    FIELD(positive);
    FIELD(stick);
}

REGISTER_TYPE(InputBindings) {
    FIELD(buttons);
    FIELD(axes);
    FIELD(deadZone);
}
