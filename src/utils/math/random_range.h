#pragma once

template <class T>
class TypeInfo;

class IRandomFloatRange {
public:
    virtual ~IRandomFloatRange() = default;
    virtual float Random() const = 0;
};

// A field that gives a new number on every read, both ends included.
class RandomFloatRange final : public IRandomFloatRange {
public:
    static void Describe(TypeInfo<RandomFloatRange>& type);
    RandomFloatRange() = default;
    RandomFloatRange(float min, float max) : _min(min), _max(max) {}

    float Random() const override;

private:
    float _min = 0;
    float _max = 1;
};

// The same for integers, with the top excluded.
class RandomIntRange {
public:
    static void Describe(TypeInfo<RandomIntRange>& type);
    RandomIntRange() = default;
    RandomIntRange(int min, int max) : _min(min), _max(max) {}

    int Random() const;

private:
    int _min = 0;
    int _max = 1;
};
