#pragma once

#include <set>
#include <vector>

#include "utils/persistence/nrbf/nrbf_codec.h"

// Finds what would otherwise be found by a player. Each function gives one line for each fault.
namespace TextAudit {

// The codes of an expression that the table lacks, and placeholders that its parameters cannot fill.
std::vector<std::string> FaultsOfExpression(std::string_view expression, const TextDictionary& table);
// The codes that only one of the two tables has, the texts whose placeholders or tags differ, and those left in English.
// A text the same as in English is left so when it has a word that `mayStay` lacks (names and the like, in capitals).
std::vector<std::string> FaultsOfTranslation(const TextDictionary& translation, const TextDictionary& english,
                                             const std::set<std::string>& mayStay = {});

}  // namespace TextAudit
