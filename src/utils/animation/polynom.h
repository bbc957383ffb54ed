#pragma once

#include <limits>
#include <vector>

template <class T>
class TypeInfo;

// A polynomial written in data, the constant term first. Without coefficients it is 0.
class Polynom {
public:
    static void Describe(TypeInfo<Polynom>& type);
    virtual ~Polynom() = default;
    virtual float Evaluate(float x) const;

private:
    std::vector<float> _parameters;
};

class ClampedPolynom : public Polynom {
public:
    static void Describe(TypeInfo<ClampedPolynom>& type);
    float Evaluate(float x) const override;

private:
    float _min = std::numeric_limits<float>::lowest();
    float _max = std::numeric_limits<float>::max();
};

class WeightedPolynom final : public Polynom {
public:
    static void Describe(TypeInfo<WeightedPolynom>& type);
    float Evaluate(float x) const override { return Polynom::Evaluate(x) * _weight; }

private:
    float _weight = 1;
};

// Clamped first, then weighted.
class ClampedWeightedPolynom : public ClampedPolynom {
public:
    static void Describe(TypeInfo<ClampedWeightedPolynom>& type);
    float Evaluate(float x) const override { return ClampedPolynom::Evaluate(x) * _weight; }

private:
    float _weight = 1;
};

// Evaluated at the number of whole steps in x, so it is flat between multiples of the step.
class ClampedWeightedStepedPolynom final : public ClampedWeightedPolynom {
public:
    static void Describe(TypeInfo<ClampedWeightedStepedPolynom>& type);
    float Evaluate(float x) const override;

private:
    float _xStep = 1;
};
