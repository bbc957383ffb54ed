/*
 * Evaluates polynomials whose coefficients come from data, with variants that limit, scale or step
 * the result.
 */
#include "utils/animation/polynom.h"

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(Polynom) { FIELD(_parameters); }

REGISTER_TYPE(ClampedPolynom) {
    BASE(Polynom);
    FIELD(_min);
    FIELD(_max);
}

REGISTER_TYPE(WeightedPolynom) {
    BASE(Polynom);
    FIELD(_weight);
}

REGISTER_TYPE(ClampedWeightedPolynom) {
    BASE(ClampedPolynom);
    FIELD(_weight);
}

REGISTER_TYPE(ClampedWeightedStepedPolynom) {
    BASE(ClampedWeightedPolynom);
    FIELD(_xStep);
}

// Builds the powers of x as it goes. Coefficients 1, 2, 3 at x = 2 give 1 + 4 + 12 = 17.
float Polynom::Evaluate(float x) const {
    float sum = 0;
    float power = 1;
    for (const float parameter : _parameters) {
        sum += parameter * power;
        power *= x;
    }
    return sum;
}

float ClampedPolynom::Evaluate(float x) const { return Clamp(Polynom::Evaluate(x), _min, _max); }

// The polynomial receives the step count, not x: with a step of 2, x = 6 is evaluated at 3. The
// step must not be 0.
float ClampedWeightedStepedPolynom::Evaluate(float x) const {
    return ClampedWeightedPolynom::Evaluate(static_cast<float>(ToInt(x / _xStep)));
}
