#pragma once

#include <string>
#include <string_view>
#include <vector>

class Label;
struct ShapedText;

// What a player would frown at in the texts on screen: one line for each shown label whose text runs out of its box,
// is shrunk below the smallest size that reads, runs off the screen, is cut off by a mask, lies over another text or
// draws a pair of brackets the wrong way round; and one for each control drawn over another, such as a row of a
// list pushed under a button.
// Each names the label's path and its text code, or its text when the game wrote it.
namespace FitCheck {
constexpr float SmallestSize = 18;  // in units of the 1280x720 reference

std::vector<std::string> Faults();
// What is wrong with the label's text, whether it is shown or not: it runs out of its box, is shrunk below the smallest
// size or draws a pair of brackets reversed. Each line without the label's name.
std::vector<std::string> FaultsOfText(const Label& label);
// Each pair of brackets (or of quotation marks) on a line of the shaped text that is not drawn opening at the left and
// closing at the right, as ")0/20(" for "(0/20)". `text` is the one that was shaped, without its tags.
std::vector<std::string> ReversedPairs(const ShapedText& shaped, std::string_view text);
}  // namespace FitCheck
