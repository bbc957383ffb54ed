#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every culture. Halves round away from zero.
//
//   (none)  whole numbers in full; floats in at most 7 significant digits, doubles in 15
//   "F2"    two decimals             "N0"  thousands grouped       "P1"  times 100 with "%"
//   "D3"    at least three digits    "X2"  hexadecimal ("x2": lower case)      "G4"  four significant digits
//   "00", "0.##", "#,0"  a picture: 0 is a digit always shown, # one shown when needed; text around it is kept
std::string FormatNumber(std::int64_t value, std::string_view format = {});
std::string FormatNumber(std::uint64_t value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});

// The number that the whole text spells, white space around it aside; nothing when it is malformed or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
