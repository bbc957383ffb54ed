#pragma once

#include <set>
#include <string>
#include <vector>
#include <string_view>

// The numbers of the placeholders in a text: {0}, {1,-4}, {2:0.0}. Throws std::invalid_argument for a brace that is
// neither doubled nor part of one, which would make formatting fail in front of the player.
std::set<int> PlaceholdersOf(std::string_view text);

// The rich-text tags of a text, each as it is written, in order: "<color=#ff5a5a>", "</color>", "<br>".
std::vector<std::string> TagsOf(std::string_view text);
// The runs of Latin letters that a text shows, without its tags and placeholders.
std::vector<std::string> LatinWordsOf(std::string_view text);
