#include "utils/math/qev_math.h"

#include <array>
#include <bit>

namespace Qev::Math {
namespace {

// The decimal exponent of each power of two.
constexpr std::array<uint8_t, 33> guess = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4,
                                           5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9};
constexpr std::array<int, 10> tenToThe = {1,       10,        100,        1'000,       10'000,
                                          100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

}  // namespace

int Log2(int v) { return v < 0 ? -1 : static_cast<int>(std::bit_width(static_cast<unsigned>(v) >> 1)); }

uint8_t GetBitsCount(int maxValue) { return static_cast<uint8_t>(Log2(maxValue) + 1); }

uint8_t GetBytesCount(int bits) { return static_cast<uint8_t>(((static_cast<unsigned>(bits) - 1) >> 3) + 1); }

int Log10(int x) { return guess.at(Log2(x)); }

int Pow10(int x) { return tenToThe.at(x); }

int Base10(int x) { return Pow10(Log10(x)); }

float SafeDivision(float x, float y, float valueIfZero) { return y == 0 ? valueIfZero : x / y; }

}  // namespace Qev::Math
