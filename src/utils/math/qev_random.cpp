#include "utils/math/qev_random.h"

#include <climits>

#include "engine/core/random.h"

namespace QevRandom {
namespace {

template <class T>
T ThenReseed(T drawn) {
    Random::InitState(Random::Range(INT_MIN, INT_MAX));
    return drawn;
}

}  // namespace

float Value() { return ThenReseed(Random::Value()); }

bool Bool() { return Chance(0.5f); }

int Hash() { return ThenReseed(Random::Range(1, INT_MAX)); }

bool Chance(float chance) { return Value() < chance; }

int Less(int max) { return ThenReseed(Random::Range(0, max)); }

int Interval(int min, int exclusiveMax) { return ThenReseed(Random::Range(min, exclusiveMax)); }

float FloatInterval(float min, float max) { return (max - min) * Value() + min; }

int Exponential(int max, int power) {
    const auto exponent = static_cast<float>(power);
    const int drawn = Less(ToInt(std::pow(static_cast<float>(max), exponent)));
    // With a large bound, the root of the highest draws rounds up to max itself.
    return Clamp(ToInt(std::pow(static_cast<float>(drawn), 1 / exponent)), 0, std::max(max - 1, 0));
}

int Id(int count, std::span<const int> sortedIgnore) {
    int id = Less(count - static_cast<int>(sortedIgnore.size()));
    for (const int ignored : sortedIgnore) {
        if (id < ignored) break;
        ++id;
    }
    return id;
}

}  // namespace QevRandom
