/*
 * Computes the curves and keeps one shared instance of each common one. The instances are local
 * statics, built at the first call, so a curve can also be fetched while other statics are being
 * set up. GetFunction maps the enum used in data to these instances.
 */
#include "utils/animation/interpolation.h"

#include <cmath>

#include "engine/core/math.h"

const IInterpolationFunction& LinearInterpolation::Instance() {
    static const LinearInterpolation curve;
    return curve;
}

const IInterpolationFunction& PowerInterpolation::Power2Interpolation::Instance() {
    static const Power2Interpolation curve;
    return curve;
}

const IInterpolationFunction& PowerInterpolation::Pow3() {
    static const PowerInterpolation curve(3);
    return curve;
}

const IInterpolationFunction& PowerInterpolation::Sqrt() {
    static const PowerInterpolation curve(0.5f);
    return curve;
}

const IInterpolationFunction& PowerInterpolation::Cubic() {
    static const PowerInterpolation curve(0.3333333f);
    return curve;
}

const IInterpolationFunction& SCurveInterpolation::SCurve2Interpolation::Instance() {
    static const SCurve2Interpolation curve;
    return curve;
}

const IInterpolationFunction& SCurveInterpolation::SCurve4() {
    static const SCurveInterpolation curve(4);
    return curve;
}

const IInterpolationFunction& SinInterpolation::Pi() {
    static const SinInterpolation curve(::Pi);
    return curve;
}

const IInterpolationFunction& SinInterpolation::PiOver2() {
    static const SinInterpolation curve(::Pi / 2);
    return curve;
}

// A fractional power needs t to be 0 or more, as std::pow gives NaN for a negative base. With
// power 0.5, t = 0.25 gives 0.5.
float PowerInterpolation::Evaluate(float t) const { return std::pow(t, _power); }

// Maps t to the range -1 to 1, raises it and maps the result back. Power 3 at t = 0.25 gives
// (-0.125 + 1) / 2 = 0.4375. The base is negative in the first half, so the power must be a whole
// number.
float SCurveInterpolation::Evaluate(float t) const { return (std::pow(2 * t - 1, _power) + 1) * 0.5f; }

// At t = 1 the angle is a quarter turn and the result 1; t = 1/3 gives about 0.5.
float SinInterpolation::Evaluate(float t) const { return std::sin(t * ::Pi * 0.5f); }

const IInterpolationFunction& InterpolationExtensions::GetFunction(ENormalizedValueInterpolation type) {
    using enum ENormalizedValueInterpolation;
    switch (type) {
        case Quadratic: return PowerInterpolation::Pow2();
        case SquareRoot: return PowerInterpolation::Sqrt();
        case SCurve2: return SCurveInterpolation::SCurve2();
        // The names cross here: the enum's Cubic is Pow3, while the function called Cubic serves
        // CubeRoot.
        case Cubic: return PowerInterpolation::Pow3();
        case CubeRoot: return PowerInterpolation::Cubic();
        case SCurve4: return SCurveInterpolation::SCurve4();
        default: return LinearInterpolation::Instance();
    }
}
