#pragma once

#include <string>
#include <vector>

class Label;

// What a player would frown at in the texts on screen: one line for each shown label whose text runs out of its box,
// is shrunk below the smallest size that reads, runs off the screen, is cut off by a mask or lies over another text.
// Each names the label's path and its text code, or its text when the game wrote it.
namespace FitCheck {
constexpr float SmallestSize = 18;  // in units of the 1280x720 reference

std::vector<std::string> Faults();
// What is wrong with the size of the label's text, whether it is shown or not: it runs out of its box, or is shrunk
// below the smallest size. Each line without the label's name.
std::vector<std::string> FaultsOfSize(const Label& label);
}  // namespace FitCheck
