#include "utils/math/random_range.h"

#include "engine/core/random.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(RandomFloatRange) {
    FIELD(_min);
    FIELD(_max);
}

REGISTER_TYPE(RandomIntRange) {
    FIELD(_min);
    FIELD(_max);
}

float RandomFloatRange::Random() const { return Random::Range(_min, _max); }

int RandomIntRange::Random() const { return Random::Range(_min, _max); }
