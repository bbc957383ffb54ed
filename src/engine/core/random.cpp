/*
 * Draws repeatable numbers from a 64-bit state and shapes them into ranges and points. Each draw
 * goes through Next and advances the state, so an added or removed call shifts all later results.
 * The shared generator is made on first use.
 */
#include "engine/core/random.h"

#include "engine/core/application.h"
#include "engine/core/statics.h"

// SplitMix64.
uint32_t RandomGenerator::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the difference can overflow an int. The product's high half is the scaled
    // draw: for a span of 10, 0x80000000 gives 5.
    const uint64_t span = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const Vec2 direction = DirectionAt(Range(0.f, 360.f));
    // The root keeps the density even: a quarter of the points must fall within half the radius,
    // and sqrt(0.25) is 0.5.
    return direction * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    return ToVec3(DirectionAt(Range(0.f, 360.f)) * std::sqrt(1 - z * z), z);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

namespace {
struct GameRandom {
    // Must stay above `generator`, whose initializer reads it.
    std::optional<uint64_t> seed = Application::Exists() ? Application::Settings().seed : 0;
    RandomGenerator generator{seed ? *seed : Application::NowTicks()};
};
}  // namespace

RandomGenerator& Random::Generator() { return Static<GameRandom>().generator; }

void Random::InitState(int seed) {
    const uint64_t base = Static<GameRandom>().seed.value_or(0);
    Generator() = RandomGenerator(base * 0x2545f4914f6cdd1d + static_cast<uint32_t>(seed));
}
