#pragma once

template <class T>
class TypeInfo;

// A range that a designer sets and the game draws from.
struct MinMax {
    static void Describe(TypeInfo<MinMax>& type);

    // Uniform between the two, both included.
    float GetRandom() const;

    float Min = 0;
    float Max = 0;
};
