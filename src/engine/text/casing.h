#pragma once

#include <string>
#include <string_view>

// Capitals as a language writes them, for what a player reads: Turkish makes "i" into "İ" and "ı" into "I", German
// "ß" into "SS". Codes and other keys keep ToUpper (utf8.h), which is the same in every culture. `language` is BCP 47,
// such as "tr" or "de-DE".
std::string ToUpperIn(std::string_view text, std::string_view language);
