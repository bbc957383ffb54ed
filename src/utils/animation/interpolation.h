#pragma once

#include "engine/core/named_enum.h"

// A curve from normalized time, 0 to 1, to progress. All of these end at 1. They hold no state, and the shared
// instances last for ever, so a reference to one may be kept.
class IInterpolationFunction {
public:
    virtual ~IInterpolationFunction() = default;
    virtual float Evaluate(float normalizedTime) const = 0;
};

class LinearInterpolation final : public IInterpolationFunction {
public:
    static const IInterpolationFunction& Instance();
    float Evaluate(float t) const override { return t; }
};

class PowerInterpolation final : public IInterpolationFunction {
public:
    class Power2Interpolation final : public IInterpolationFunction {
    public:
        static const IInterpolationFunction& Instance();
        float Evaluate(float t) const override { return t * t; }
    };

    static const IInterpolationFunction& Pow2() { return Power2Interpolation::Instance(); }
    static const IInterpolationFunction& Pow3();
    static const IInterpolationFunction& Sqrt();
    // The cube root; the cube is Pow3.
    static const IInterpolationFunction& Cubic();

    explicit PowerInterpolation(float power) : _power(power) {}
    float Evaluate(float t) const override;

private:
    float _power;
};

// An S for an odd power. An even one gives a U that starts at 1.
class SCurveInterpolation final : public IInterpolationFunction {
public:
    // Despite its name, the square.
    class SCurve2Interpolation final : public IInterpolationFunction {
    public:
        static const IInterpolationFunction& Instance();
        float Evaluate(float t) const override { return t * t; }
    };

    static const IInterpolationFunction& SCurve2() { return SCurve2Interpolation::Instance(); }
    static const IInterpolationFunction& SCurve4();

    explicit SCurveInterpolation(float power) : _power(power) {}
    float Evaluate(float t) const override;

private:
    float _power;
};

// The first quarter of a sine wave, whatever the angle.
class SinInterpolation final : public IInterpolationFunction {
public:
    static const IInterpolationFunction& Pi();
    static const IInterpolationFunction& PiOver2();

    explicit SinInterpolation(float radAngle) : _radAngle(radAngle) {}
    float Evaluate(float t) const override;

private:
    float _radAngle;
};

// How data assets name a curve.
NAMED_ENUM(ENormalizedValueInterpolation, Linear, Quadratic, SquareRoot, SCurve2, Cubic, CubeRoot, SCurve4);

inline namespace InterpolationExtensions {
// Linear for a number that names no curve.
const IInterpolationFunction& GetFunction(ENormalizedValueInterpolation type);
}  // namespace InterpolationExtensions
