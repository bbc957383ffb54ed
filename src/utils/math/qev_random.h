#pragma once

#include <span>

// Draws from the game's generator. Each draw then reseeds the generator from itself, so the numbers that follow one
// are not those that would have followed a plain draw.
namespace QevRandom {

// 0 to 1, both included.
float Value();
bool Bool();
// A positive int.
int Hash();
bool Chance(float chance);
// 0 to max - 1.
int Less(int max);
int Interval(int min, int exclusiveMax);
float FloatInterval(float min, float max);
// 0 to max - 1, the more often high the greater the power. max to that power must fit an int.
int Exponential(int max, int power);
// One of 0 to count - 1 that is not among the ignored ids, which must be distinct and ascending.
int Id(int count, std::span<const int> sortedIgnore);

}  // namespace QevRandom
