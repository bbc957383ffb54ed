#pragma once

#include <set>
#include <string_view>

// The numbers of the placeholders in a text: {0}, {1,-4}, {2:0.0}. Throws std::invalid_argument for a brace that is
// neither doubled nor part of one, which would make formatting fail in front of the player.
std::set<int> PlaceholdersOf(std::string_view text);
