#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A small generator that gives the same numbers on every machine. It is a value: copy it to save its state.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    // 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float min, float max);
    // The top is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

// The game's one generator. What only decorates (particles, sound) keeps a generator of its own.
namespace Random {
RandomGenerator& Generator();
// Restarts the sequence: the same `seed` gives the same numbers. The application's seed (0 unless given) is mixed in.
void InitState(int seed);

inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
}  // namespace Random
