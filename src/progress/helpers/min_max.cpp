/*
 * Registers both ends for reflection and draws a float between them.
 */
#include "progress/helpers/min_max.h"

#include "engine/core/random.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(MinMax) {
    FIELD(Min);
    FIELD(Max);
}

float MinMax::GetRandom() const { return Random::Range(Min, Max); }
