#pragma once

#include <cstdint>

// Integer logarithms and sizes.
namespace Qev::Math {

// floor(log2 v), and 0 for 0. Negative numbers have no logarithm; they give a negative result.
int Log2(int v);
// The bits needed to store 0 to maxValue.
uint8_t GetBitsCount(int maxValue);
uint8_t GetBytesCount(int bits);

// The decimal exponent of the largest power of two not above x, so Log10(10) is 0 and Log10(16) is 1. Packed floats
// are rounded by this very estimate. The three throw std::out_of_range outside their tables.
int Log10(int x);
int Pow10(int x);
int Base10(int x);

float SafeDivision(float x, float y, float valueIfZero);

}  // namespace Qev::Math
