#pragma once

#include <string>
#include <vector>

// What a player would frown at in the texts on screen: one line for each shown label whose text runs out of its box,
// is shrunk below the smallest size that reads, runs off the screen, is cut off by a mask or lies over another text.
// Each names the label's path and its text code, or its text when the game wrote it.
namespace FitCheck {
constexpr float SmallestSize = 18;  // in units of the 1280x720 reference

std::vector<std::string> Faults();
}  // namespace FitCheck
